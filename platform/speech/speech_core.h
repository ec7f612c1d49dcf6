#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

// Text spoken aloud by espeak-ng. The synthesizer is one per process: the
// core owns it and sets it up again when a caller asks for the other output.
// Speaking is synchronous, on the caller's thread.

namespace platform::speech {

// The voice dialog's four settings, each from 1 to 9 (values outside are
// taken as the nearest end).
struct VoiceSettings {
    int voice = 1;
    int volume = 8;
    int pitch = 5;
    int speed = 5;
};

enum class SpeechOutput {
    kSamples, // the samples go to the caller's sink
    kDevice,  // the synthesizer plays them on the system's sound output
};

// 16-bit mono samples at SampleRate, as they are made.
using SampleSink = std::function<void(const std::int16_t* samples, std::size_t count)>;
// Asked between chunks of speech; answers true to stop speaking.
using StopQuestion = std::function<bool()>;

// The espeak-ng voice name of a language letter (E, F, G, I, P, S, either
// case); English for any other letter.
const char* VoiceNameOf(char language);

class SpeechCore {
public:
    // The process's synthesizer, set up for `output`; null when espeak-ng
    // cannot start (its voice data missing).
    static SpeechCore* Open(SpeechOutput output);

    SpeechCore(const SpeechCore&) = delete;
    SpeechCore& operator=(const SpeechCore&) = delete;

    int SampleRate() const { return sample_rate_; }

    // Speaks `text` (Windows-1252) in the voice of `language` with
    // `settings`; with the samples output, `sink` gets them. `stop` is
    // asked between chunks: a sentence, and with the samples output each
    // buffer of samples too. False when the synthesizer refused the text
    // or the speaking was stopped.
    bool Speak(std::string_view text, char language, const VoiceSettings& settings,
               const SampleSink& sink, const StopQuestion& stop);

    // The synthesizer's callback hands in each buffer of samples while
    // Speak runs; true asks it to stop.
    bool TakeSamples(const std::int16_t* samples, std::size_t count);

private:
    SpeechCore() = default;
    bool Start(SpeechOutput output);
    bool SpeakPiece(std::string_view utf8);

    SpeechOutput output_ = SpeechOutput::kSamples;
    int sample_rate_ = 0;
    bool started_ = false;
    bool stopped_ = false;
    const SampleSink* sink_ = nullptr;
    const StopQuestion* stop_ = nullptr;
};

} // namespace platform::speech
