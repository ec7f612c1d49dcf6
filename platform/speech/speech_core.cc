#include "platform/speech/speech_core.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "platform/system_name.h"

namespace platform::speech {
namespace {

// The chunk of samples the synthesizer hands over, in milliseconds.
constexpr int kBufferMilliseconds = 100;

// Voice 1 is the language's own voice; 2 to 9 are espeak-ng's variants.
constexpr std::array<const char*, 9> kVariants = {"",    "+m2", "+m3", "+m4", "+f1",
                                                  "+f2", "+f3", "+f4", "+f5"};

int Clamped(int value) {
    return std::clamp(value, 1, 9);
}

// 1 to 9 onto espeak-ng's volume (0 to 200, 100 normal): 5 is normal.
int VolumeOf(int value) {
    return Clamped(value) * 20;
}
// Onto its pitch (0 to 100, 50 normal).
int PitchOf(int value) {
    return (Clamped(value) - 1) * 25 / 2;
}
// Onto its rate in words a minute: 1 the slowest it speaks, 5 its normal
// rate, 9 twice that.
int RateOf(int value) {
    const int step = Clamped(value) - 5;
    return step < 0 ? espeakRATE_NORMAL + step * (espeakRATE_NORMAL - espeakRATE_MINIMUM) / 4
                    : espeakRATE_NORMAL + step * espeakRATE_NORMAL / 4;
}

// The one core, once it has started.
SpeechCore* started_core = nullptr;

int SynthCallback(short* samples, int count, espeak_EVENT*) {
    return started_core != nullptr &&
                   started_core->TakeSamples(samples, static_cast<std::size_t>(count))
               ? 1
               : 0;
}

// The text as the synthesizer reads it: UTF-8, every control character a
// blank (the code page's five undefined bytes included).
std::string SpeakableText(std::string_view text) {
    std::string plain(text);
    for (char& c : plain) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F ||
            byte == 0x90 || byte == 0x9D) {
            c = ' ';
        }
    }
    return SystemText(plain);
}

// Where a sentence ends: after its closing mark and the blanks that follow.
std::size_t SentenceEnd(std::string_view text, std::size_t from) {
    const std::size_t mark = text.find_first_of(".!?;:", from);
    if (mark == std::string_view::npos) {
        return text.size();
    }
    const std::size_t next = text.find_first_not_of(".!?;: ", mark);
    return next == std::string_view::npos ? text.size() : next;
}

} // namespace

const char* VoiceNameOf(char language) {
    switch (std::toupper(static_cast<unsigned char>(language))) {
    case 'F':
        return "fr";
    case 'G':
        return "de";
    case 'I':
        return "it";
    case 'P':
        return "pt-br";
    case 'S':
        return "es";
    default:
        return "en-us";
    }
}

SpeechCore* SpeechCore::Open(SpeechOutput output) {
    // Set up once for the process and never torn down: espeak-ng keeps
    // one synthesizer, which outlives every caller.
    static SpeechCore core;
    if (core.started_ && core.output_ == output) {
        return &core;
    }
    if (!core.Start(output)) {
        return nullptr;
    }
    started_core = &core;
    return &core;
}

bool SpeechCore::Start(SpeechOutput output) {
    if (started_) {
        espeak_Terminate();
        started_ = false;
    }
    const espeak_AUDIO_OUTPUT mode =
        output == SpeechOutput::kSamples ? AUDIO_OUTPUT_SYNCHRONOUS : AUDIO_OUTPUT_SYNCH_PLAYBACK;
    const int rate = espeak_Initialize(mode, kBufferMilliseconds, nullptr, 0);
    if (rate <= 0) {
        return false;
    }
    espeak_SetSynthCallback(SynthCallback);
    output_ = output;
    sample_rate_ = rate;
    started_ = true;
    return true;
}

bool SpeechCore::Speak(std::string_view text, char language, const VoiceSettings& settings,
                       const SampleSink& sink, const StopQuestion& stop) {
    const std::string voice =
        std::string(VoiceNameOf(language)) + kVariants[Clamped(settings.voice) - 1];
    if (espeak_SetVoiceByName(voice.c_str()) != EE_OK &&
        espeak_SetVoiceByName(VoiceNameOf(language)) != EE_OK) {
        return false;
    }
    espeak_SetParameter(espeakVOLUME, VolumeOf(settings.volume), 0);
    espeak_SetParameter(espeakPITCH, PitchOf(settings.pitch), 0);
    espeak_SetParameter(espeakRATE, RateOf(settings.speed), 0);
    const std::string utf8 = SpeakableText(text);
    sink_ = &sink;
    stop_ = &stop;
    stopped_ = false;
    bool spoken = true;
    for (std::size_t begin = 0; begin < utf8.size() && spoken && !stopped_;) {
        const std::size_t end = SentenceEnd(utf8, begin);
        spoken = SpeakPiece(std::string_view(utf8).substr(begin, end - begin));
        begin = end;
        stopped_ = stopped_ || (begin < utf8.size() && stop && stop());
    }
    sink_ = nullptr;
    stop_ = nullptr;
    return spoken && !stopped_;
}

bool SpeechCore::SpeakPiece(std::string_view utf8) {
    const std::string piece(utf8);
    return espeak_Synth(piece.c_str(), piece.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                        nullptr, nullptr) == EE_OK;
}

bool SpeechCore::TakeSamples(const std::int16_t* samples, std::size_t count) {
    if (samples != nullptr && count != 0 && sink_ != nullptr && *sink_) {
        (*sink_)(samples, count);
    }
    if (!stopped_ && stop_ != nullptr && *stop_ && (*stop_)()) {
        stopped_ = true;
    }
    return stopped_;
}

} // namespace platform::speech
