// A speech library that logs its calls, for the tests of the speech
// binding: TtsInitialize answers what the test set, TtsSpeakText calls the
// callback three times unless stopped. Built without LV_FAKE_SPEECH_PARTIAL
// it exports all ten entry points, with it all but TtsPauseSpeech.

#include <cstdint>
#include <string>

#include "platform/speech/tts_api.h"

namespace {

// These variables last as long as the library stays loaded, so a test has to call FakeTtsReset to
// start from a known state.
std::string call_log;
std::int32_t initialize_result = kTtsOk;
TtsCallback callback = nullptr;
bool stopped = false;

void Log(const std::string& call) {
    call_log += call + "\n";
}

// Puts a blank before each number, so the result can follow a name directly: 7 and 1 give " 7 1".
std::string Words(std::initializer_list<std::int32_t> words) {
    std::string text;
    for (std::int32_t word : words) {
        text += " " + std::to_string(word);
    }
    return text;
}

} // namespace

// C linkage keeps the plain names, by which the functions can be looked up in the loaded library;
// the attribute exports them even where symbols are hidden by default.
#define FAKE_EXPORT extern "C" [[gnu::visibility("default")]]

// The test's controls: a fresh log and TtsInitialize's next answer.
FAKE_EXPORT void FakeTtsReset(std::int32_t result) {
    // `stopped` is left alone, since TtsSpeakText clears it itself.
    call_log.clear();
    initialize_result = result;
    callback = nullptr;
}

FAKE_EXPORT const char* FakeTtsLog() {
    // Points into the log itself, so a caller must copy the text before the next logged call or
    // reset.
    return call_log.c_str();
}

FAKE_EXPORT std::int32_t TtsGetEngineInfo(std::int32_t, std::int32_t, std::int32_t*) {
    Log("TtsGetEngineInfo");
    return kTtsOk;
}

FAKE_EXPORT std::int32_t TtsInitialize(std::int32_t* handle, void*, const TtsInitBlock* block) {
    Log("TtsInitialize " + std::string(1, static_cast<char>(block->language)));
    // The handle is written only on success; on failure the caller's variable keeps its value. The
    // 7 then turns up in the log lines of the calls that receive it.
    if (initialize_result == kTtsOk) {
        *handle = 7;
    }
    return initialize_result;
}

#ifndef LV_FAKE_SPEECH_PARTIAL
FAKE_EXPORT std::int32_t TtsPauseSpeech(std::int32_t, std::int32_t) {
    Log("TtsPauseSpeech");
    return kTtsOk;
}
#endif

FAKE_EXPORT std::int32_t TtsSelectEngine(std::int32_t handle, std::int32_t engine,
                                         std::int32_t mode) {
    Log("TtsSelectEngine" + Words({handle, engine, mode}));
    return kTtsOk;
}

FAKE_EXPORT std::int32_t TtsSetCallback(std::int32_t handle, std::int32_t engine,
                                        TtsCallback function) {
    // The function pointer is kept but not logged, because its value would differ from run to run.
    Log("TtsSetCallback" + Words({handle, engine}));
    callback = function;
    return kTtsOk;
}

FAKE_EXPORT std::int32_t TtsSetFreq(std::int32_t handle, std::int32_t code) {
    Log("TtsSetFreq" + Words({handle, code}));
    return kTtsOk;
}

FAKE_EXPORT std::int32_t TtsSetSpeechMode(std::int32_t handle, std::int32_t mode,
                                          std::int32_t volume, std::int32_t voice,
                                          std::int32_t speed, std::int32_t pitch, std::int32_t a,
                                          std::int32_t b) {
    Log("TtsSetSpeechMode" + Words({handle, mode, volume, voice, speed, pitch, a, b}));
    return kTtsOk;
}

FAKE_EXPORT std::int32_t TtsSpeakText(std::int32_t handle, std::int32_t engine, const char* text,
                                      std::int32_t length, std::int32_t flags,
                                      std::int32_t* result) {
    // The text is taken by its length, not up to a zero byte. Handle 7, engine 1, text "hi",
    // length 2 and flags 0 give "TtsSpeakText 7 1 hi 2 0".
    Log("TtsSpeakText" + Words({handle, engine}) + " " + std::string(text, length) +
        Words({length, flags}));
    // A stop made before this call must not cut the new text short.
    stopped = false;
    // The callback runs inside this call and may itself call TtsStopSpeech. The flag is looked at
    // before the next round, so a stop in the first callback leaves one "callback" line and a
    // result of 1. Without a callback the loop does nothing and the result is 0.
    for (int chunk = 0; chunk < 3 && callback != nullptr && !stopped; ++chunk) {
        Log("callback");
        callback(handle, 0, 0, 0);
    }
    *result = stopped ? 1 : 0;
    return kTtsOk;
}

FAKE_EXPORT std::int32_t TtsStopSpeech(std::int32_t handle, std::int32_t engine) {
    Log("TtsStopSpeech" + Words({handle, engine}));
    // Only sets the flag; the loop in TtsSpeakText ends once the running callback returns.
    stopped = true;
    return kTtsOk;
}

FAKE_EXPORT std::int32_t TtsUninitialize(std::int32_t handle) {
    // The callback stays set until FakeTtsReset or another TtsSetCallback.
    Log("TtsUninitialize" + Words({handle}));
    return kTtsOk;
}
