/*
 * Speaks text through a library that is loaded and bound by name at the first Speak. Start then
 * opens a session, whose non-zero handle_ tells the other methods that the entry points may be
 * called. While speak_text runs, the library can call Callback, which lets interface events
 * through, so that one of them can raise the stop flag and end the speech. That flag and the stop
 * entry are file-wide, not kept per engine.
 */
#include "workbench/shell/speech_engine.h"

#include <filesystem>

#include "platform/file_system.h"
#include "platform/shared_library.h"
#include "platform/speech/sound_output.h"
#include "platform/system_name.h"
#include "platform/ui/application.h"
#include "workbench/shell/message_helpers.h"

namespace {

constexpr const char* kLibraryName = "libvoxdrv32.so";
constexpr std::uint16_t kNoMemoryString = 600;
constexpr std::uint16_t kLibraryMissingString = 606;
// The voice settings' places in a record.
enum : std::size_t { kVoice, kVolume, kPitch, kSpeed };

bool speech_stop = false;
// The stop entry of the library speaking now, which the callback calls.
TtsStopSpeechFn speaking_stop = nullptr;

// Tries 10000, 11025 and 8000 Hz in turn. As IsWaveRatePlayable treats the three alike, a sound
// output gives 10 and a missing one gives the fallback 11.
std::int32_t RateCode() {
    if (IsWaveRatePlayable(10000)) {
        return 10;
    }
    if (IsWaveRatePlayable(11025)) {
        return 11;
    }
    return IsWaveRatePlayable(8000) ? 8 : 11;
}

template <typename Fn>
bool BindEntry(const platform::SharedLibrary& library, const char* name, Fn& entry) {
    entry = reinterpret_cast<Fn>(library.FindSymbol(name));
    return entry != nullptr;
}

} // namespace

std::string SpeechLibraryPath() {
    const std::string program = platform::SystemName(platform::ModuleFileName());
    return (std::filesystem::path(program).parent_path() / kLibraryName).string();
}

bool IsWaveRatePlayable(std::int32_t rate) {
    return (rate == 10000 || rate == 11025 || rate == 8000) && platform::speech::HasSoundOutput();
}

bool IsSpeechAvailable() {
    // With an error code passed in, a path that cannot be examined counts as missing instead of
    // throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(SpeechLibraryPath(), error) &&
           (IsWaveRatePlayable(10000) || IsWaveRatePlayable(11025) || IsWaveRatePlayable(8000));
}

void SetSpeechStop(bool stop) {
    speech_stop = stop;
}

bool IsSpeechStopped() {
    return speech_stop;
}

SpeechEngine::SpeechEngine(char language, SpeechSettings& record, const std::string& library)
    : language_(language), record_(record), library_path_(library), rate_code_(RateCode()) {}

SpeechEngine::~SpeechEngine() {
    // A non-zero handle_ means that Bind succeeded, so both entries are set. The member library_
    // is released only after this body, so the calls still find their code.
    if (handle_ != 0) {
        entry_.stop_speech(handle_, 1);
        entry_.uninitialize(handle_);
    }
}

bool SpeechEngine::Bind() {
    library_ = std::make_unique<platform::SharedLibrary>(library_path_);
    if (!library_->IsLoaded()) {
        return false;
    }
    const platform::SharedLibrary& library = *library_;
    // The chain stops at the first missing name and leaves later entries null; Start then sets
    // failed_, which keeps Speak from calling them.
    return BindEntry(library, "TtsGetEngineInfo", entry_.get_engine_info) &&
           BindEntry(library, "TtsInitialize", entry_.initialize) &&
           BindEntry(library, "TtsPauseSpeech", entry_.pause_speech) &&
           BindEntry(library, "TtsSelectEngine", entry_.select_engine) &&
           BindEntry(library, "TtsSetCallback", entry_.set_callback) &&
           BindEntry(library, "TtsSetFreq", entry_.set_freq) &&
           BindEntry(library, "TtsSetSpeechMode", entry_.set_speech_mode) &&
           BindEntry(library, "TtsSpeakText", entry_.speak_text) &&
           BindEntry(library, "TtsStopSpeech", entry_.stop_speech) &&
           BindEntry(library, "TtsUninitialize", entry_.uninitialize);
}

void SpeechEngine::Start() {
    // Set before anything can fail, so that the library is tried only once.
    started_ = true;
    if (!Bind()) {
        failed_ = true;
        speech_stop = true;
        ShowErrorId(kLibraryMissingString);
        return;
    }
    TtsInitBlock block{};
    block.language = language_;
    std::int32_t handle = 0;
    const std::int32_t result = entry_.initialize(&handle, nullptr, &block);
    if (result == kTtsNotFound || result == kTtsNoMemory) {
        failed_ = true;
        speech_stop = true;
        ShowErrorId(result == kTtsNotFound ? kLibraryMissingString : kNoMemoryString);
        return;
    }
    if (result != kTtsOk) {
        return;
    }
    handle_ = handle;
    ApplySettings();
    entry_.set_freq(handle_, rate_code_);
}

void SpeechEngine::ApplySettings() {
    // The library takes volume, voice, speed, pitch, while the record keeps voice, volume, pitch,
    // speed; the named places keep the two orders apart.
    entry_.set_speech_mode(handle_, 0, record_.values[kVolume], record_.values[kVoice],
                           record_.values[kSpeed], record_.values[kPitch], -1, -1);
}

bool SpeechEngine::Speak(const CDynString& text, bool with_callback) {
    // A stop asked for before this call is forgotten, so it cannot silence the new text.
    speech_stop = false;
    if (!started_) {
        Start();
    }
    // After a failed start nothing is spoken, and no call answers true.
    if (failed_) {
        return false;
    }
    if (handle_ != 0 && text.GetLength() != 0) {
        entry_.select_engine(handle_, 1, 1);
        if (with_callback) {
            entry_.set_callback(handle_, 1, &SpeechEngine::Callback);
        }
        speaking_stop = entry_.stop_speech;
        std::int32_t result = 0;
        entry_.speak_text(handle_, 1, text.GetStr(), static_cast<std::int32_t>(text.GetLength()), 1,
                          &result);
        speaking_stop = nullptr;
    }
    return !speech_stop;
}

void SpeechEngine::SetVoice(std::int16_t voice, std::int16_t volume, std::int16_t speed,
                            std::int16_t pitch) {
    record_.values[kVoice] = voice;
    record_.values[kVolume] = volume;
    record_.values[kSpeed] = speed;
    record_.values[kPitch] = pitch;
    // Without a session the values wait in the record, where Start picks them up.
    if (handle_ != 0) {
        ApplySettings();
    }
}

void SpeechEngine::Callback(std::int32_t handle, std::int32_t, std::int32_t, std::int32_t) {
    // Events run before the flag is read, so a stop they raise takes effect in this same callback.
    if (svl::Application* application = svl::GetpApp()) {
        application->Reschedule();
    }
    if (speech_stop && speaking_stop != nullptr) {
        speaking_stop(handle, 1);
    }
}
