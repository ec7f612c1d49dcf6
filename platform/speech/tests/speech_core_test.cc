/*
 * Runs real speech through the core's samples output and checks what comes back. Record is the
 * route the speaking tests take: it opens the process-wide core, gathers each buffer handed to the
 * sink into a Recording, and counts how often the stop question was asked. The tests then compare
 * recordings by length and loudness rather than by exact samples. espeak-ng's voice data must be
 * installed, for without it Open gives null and a recording stays empty and unspoken.
 */
#include "platform/speech/speech_core.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using platform::speech::SpeechCore;
using platform::speech::SpeechOutput;
using platform::speech::VoiceSettings;

// Shifts the lowest byte out first, so the host's own byte order does not matter: 36 in four bytes
// goes out as 24 00 00 00 in hexadecimal.
void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// A 16-bit mono WAV file of `samples`.
void WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples,
              int rate) {
    std::ofstream out(path, std::ios::binary);
    const auto data = static_cast<std::uint32_t>(samples.size() * 2);
    out << "RIFF";
    // The RIFF size leaves out its own eight leading bytes, so the 44-byte header counts as 36.
    PutLittleEndian(out, 36 + data, 4);
    out << "WAVEfmt ";
    // The format chunk holds 16 bytes: PCM (1), one channel (1), the rate, bytes a second, bytes a
    // frame and bits a sample.
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, static_cast<std::uint32_t>(rate), 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(rate) * 2, 4);
    PutLittleEndian(out, 2, 2);
    PutLittleEndian(out, 16, 2);
    out << "data";
    PutLittleEndian(out, data, 4);
    out.write(reinterpret_cast<const char*>(samples.data()), data);
}

// Squaring keeps positive and negative swings from cancelling: 3 and -3 give 3, not 0. An empty
// recording gives 0 instead of dividing by zero.
double RootMeanSquare(const std::vector<std::int16_t>& samples) {
    double sum = 0;
    for (std::int16_t sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

struct Recording {
    std::vector<std::int16_t> samples;
    int questions = 0;
    bool spoken = false;
};

// `text` spoken in `language` into memory; the stop question answers true
// from its `stop_at`-th time on (never with 0).
Recording Record(const std::string& text, char language, int stop_at = 0,
                 const VoiceSettings& settings = {}) {
    Recording recording;
    SpeechCore* core = SpeechCore::Open(SpeechOutput::kSamples);
    // A fatal ASSERT cannot be used in a function that returns a value, so the check below does
    // the returning.
    EXPECT_NE(core, nullptr);
    if (core == nullptr) {
        return recording;
    }
    // The question is true only on the call whose count equals `stop_at`. Once is enough, because
    // the core remembers the stop and asks no more.
    recording.spoken = core->Speak(
        text, language, settings,
        [&](const std::int16_t* samples, std::size_t count) {
            recording.samples.insert(recording.samples.end(), samples, samples + count);
        },
        [&] { return ++recording.questions == stop_at; });
    return recording;
}

TEST(SpeechCore, SpeaksSpanishIntoAWaveFileWithSound) {
    const Recording recording = Record("Hola, mundo", 'S');
    ASSERT_TRUE(recording.spoken);
    // Asking for the same output again returns the running core without a restart, so this is the
    // rate the samples were made at.
    const int rate = SpeechCore::Open(SpeechOutput::kSamples)->SampleRate();
    // Two words take well over a tenth of a second, and are not silence.
    EXPECT_GT(recording.samples.size(), static_cast<std::size_t>(rate / 10));
    EXPECT_GT(RootMeanSquare(recording.samples), 300.0);
    // The text has no closing mark and is spoken as one piece, so the question comes from the
    // sample callback, not from the gap between sentences.
    EXPECT_GE(recording.questions, 1);

    const std::filesystem::path wav = std::filesystem::current_path() / "hola_mundo.wav";
    WriteWav(wav, recording.samples, rate);
    // The header is 12 bytes of RIFF, 24 of format chunk and 8 of data heading. WriteWav's stream
    // has closed by now, so the size is final.
    EXPECT_EQ(std::filesystem::file_size(wav), 44 + recording.samples.size() * 2);
}

TEST(SpeechCore, AStopBetweenChunksEndsTheSpeechEarly) {
    const std::string text =
        "The quick brown fox jumps over the lazy dog. It was a bright cold day in April, "
        "and the clocks were striking thirteen.";
    const Recording whole = Record(text, 'E');
    // A buffer reaches the sink before the question is asked, so stopping at the first question
    // still keeps what came before it.
    const Recording stopped = Record(text, 'E', 1);
    ASSERT_TRUE(whole.spoken);
    EXPECT_FALSE(stopped.spoken);
    EXPECT_EQ(stopped.questions, 1);
    EXPECT_LT(stopped.samples.size() * 4, whole.samples.size());
}

TEST(SpeechCore, TheSettingsChangeHowTheVoiceSounds) {
    const std::string text = "Guten Morgen, wie geht es Ihnen?";
    // The fields are voice, volume, pitch and speed. Speed 1 maps to espeak-ng's minimum rate and
    // 9 to twice its normal one.
    const Recording slow = Record(text, 'G', 0, {1, 8, 5, 1});
    const Recording fast = Record(text, 'G', 0, {1, 8, 5, 9});
    // Volumes 1 and 9 become 20 and 180 for espeak-ng; the check asks for only a threefold
    // difference in loudness.
    const Recording quiet = Record(text, 'G', 0, {1, 1, 5, 5});
    const Recording loud = Record(text, 'G', 0, {1, 9, 5, 5});
    EXPECT_GT(slow.samples.size(), fast.samples.size() * 2);
    EXPECT_GT(RootMeanSquare(loud.samples), RootMeanSquare(quiet.samples) * 3);
}

TEST(SpeechCore, EveryByteOfTheCodePageIsPassedOnWithoutHarm) {
    std::string every;
    for (int byte = 1; byte < 256; ++byte) {
        every.push_back(static_cast<char>(byte));
    }
    // The outcome is not checked here; what matters is that Speak returns in each voice.
    for (char language : {'E', 'F', 'G', 'I', 'P', 'S'}) {
        Record(every, language);
    }
    // The code page's own letters are said, not dropped.
    EXPECT_GT(Record("\xC7"
                     "a va tr\xE8s bien, \xE0 bient\xF4t.",
                     'F')
                  .samples.size(),
              1000u);
    // An empty text never enters Speak's loop, so it counts as spoken and makes no samples.
    EXPECT_TRUE(Record("", 'S').spoken);
    EXPECT_TRUE(Record("", 'S').samples.empty());
}

TEST(SpeechCore, EachLanguageLetterHasItsVoice) {
    // The lower-case letter checks the case folding, and X the fall back to English.
    const std::vector<std::pair<char, std::string>> cases = {
        {'E', "en-us"}, {'F', "fr"}, {'G', "de"}, {'I', "it"},
        {'P', "pt-br"}, {'S', "es"}, {'s', "es"}, {'X', "en-us"}};
    for (const auto& [letter, voice] : cases) {
        EXPECT_EQ(platform::speech::VoiceNameOf(letter), voice) << letter;
    }
}

} // namespace
