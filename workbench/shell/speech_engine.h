#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/dyn_string.h"
#include "platform/speech/tts_api.h"
#include "workbench/shell/ui_settings.h"

namespace platform {
class SharedLibrary;
}

// Reading text aloud through the speech library "libvoxdrv32.so" in the
// program's directory, loaded at the first Speak and bound by name.

// The speech library's full name: the program's directory and its name.
std::string SpeechLibraryPath();

// True when 10000, 11025 or 8000 Hz (tried in that order) can be played: a
// sound output exists (platform/speech/sound_output.h), and its server or
// card converts any of these rates.
bool IsWaveRatePlayable(std::int32_t rate);

// True when the speech library is in the program's directory and a sound
// output can play one of the rates; the menu item and the toolbar button
// "Decir" are offered only then.
bool IsSpeechAvailable();

// The stop flag shared by the speech engine, its callback and the voice
// dialog: set, the text being spoken stops at the library's next callback.
void SetSpeechStop(bool stop);
bool IsSpeechStopped();

class SpeechEngine {
public:
    // `language`: the letter of the voice (E, F, G, I, P or S); `record`:
    // the language's voice settings (not owned); `library`: the speech
    // library's full name.
    SpeechEngine(char language, SpeechSettings& record,
                 const std::string& library = SpeechLibraryPath());
    SpeechEngine(const SpeechEngine&) = delete;
    SpeechEngine& operator=(const SpeechEngine&) = delete;
    // Stops and ends the library's session, then unloads the library.
    virtual ~SpeechEngine();

    // Speaks `text` (engine text); with `with_callback`, the library calls
    // back between its chunks, which lets events through and stops on the
    // stop flag. False when nothing could be spoken (the library missing
    // or its initialisation failed: an error box says so, once) or when the
    // speaking was stopped.
    bool Speak(const CDynString& text, bool with_callback);
    // Stores the four values in the record and gives them to the library.
    void SetVoice(std::int16_t voice, std::int16_t volume, std::int16_t speed, std::int16_t pitch);

    // The sample-rate code chosen at construction: 10, 11 or 8.
    std::int32_t GetRateCode() const { return rate_code_; }

private:
    struct EntryPoints {
        TtsGetEngineInfoFn get_engine_info = nullptr;
        TtsInitializeFn initialize = nullptr;
        TtsPauseSpeechFn pause_speech = nullptr;
        TtsSelectEngineFn select_engine = nullptr;
        TtsSetCallbackFn set_callback = nullptr;
        TtsSetFreqFn set_freq = nullptr;
        TtsSetSpeechModeFn set_speech_mode = nullptr;
        TtsSpeakTextFn speak_text = nullptr;
        TtsStopSpeechFn stop_speech = nullptr;
        TtsUninitializeFn uninitialize = nullptr;
    };

    void Start();
    bool Bind();
    void ApplySettings();
    static void Callback(std::int32_t handle, std::int32_t, std::int32_t, std::int32_t);

    char language_;
    SpeechSettings& record_;
    std::string library_path_;
    std::int32_t rate_code_;
    bool started_ = false;
    // Set once the first Speak found no library or the initialisation
    // failed: nothing is spoken from then on.
    bool failed_ = false;
    std::unique_ptr<platform::SharedLibrary> library_;
    EntryPoints entry_;
    std::int32_t handle_ = 0;
};
