// The speech library as the workbench loads it: by its full name, its entry
// points bound by name.

#include <gtest/gtest.h>

#include <string>

#include "platform/shared_library.h"
#include "platform/speech/tts_api.h"

namespace {

// GoogleTest builds a new fixture for each test, so each one constructs its own `library_` before
// binding anything.
class SpeechLibrary : public ::testing::Test {
protected:
    // The cast checks nothing: `Fn` must be the type tts_api.h gives for that very name, or the
    // call goes out with the wrong arguments.
    template <typename Fn> Fn Bind(const char* name) {
        return reinterpret_cast<Fn>(library_.FindSymbol(name));
    }

    // A new session in `language`; 0 when none was had.
    std::int32_t Open(char language) {
        const auto initialize = Bind<TtsInitializeFn>("TtsInitialize");
        TtsInitBlock block{};
        block.language = language;
        std::int32_t handle = 0;
        // Handles are counted from 1, which leaves 0 free to mean that no session was had.
        return initialize != nullptr && initialize(&handle, nullptr, &block) == kTtsOk ? handle : 0;
    }

    platform::SharedLibrary library_{LV_SPEECH_LIBRARY};
};

TEST_F(SpeechLibrary, ExportsTheTenEntryPoints) {
    ASSERT_TRUE(library_.IsLoaded());
    // EXPECT lets the loop go on after a missing name, so one run lists them all.
    for (const char* name : {"TtsGetEngineInfo", "TtsInitialize", "TtsPauseSpeech",
                             "TtsSelectEngine", "TtsSetCallback", "TtsSetFreq", "TtsSetSpeechMode",
                             "TtsSpeakText", "TtsStopSpeech", "TtsUninitialize"}) {
        EXPECT_NE(library_.FindSymbol(name), nullptr) << name;
    }
}

TEST_F(SpeechLibrary, ASessionTakesItsVoiceAndEndsItsHandle) {
    const auto initialize = Bind<TtsInitializeFn>("TtsInitialize");
    const auto setMode = Bind<TtsSetSpeechModeFn>("TtsSetSpeechMode");
    const auto setFreq = Bind<TtsSetFreqFn>("TtsSetFreq");
    const auto select = Bind<TtsSelectEngineFn>("TtsSelectEngine");
    const auto info = Bind<TtsGetEngineInfoFn>("TtsGetEngineInfo");
    const auto uninitialize = Bind<TtsUninitializeFn>("TtsUninitialize");
    const std::int32_t handle = Open('S');
    ASSERT_NE(handle, 0);
    // After the mode come volume 8, voice 1, speed 5 and pitch 5; the order differs from that of
    // VoiceSettings.
    EXPECT_EQ(setMode(handle, 0, 8, 1, 5, 5, -1, -1), kTtsOk);
    EXPECT_EQ(setFreq(handle, 10), kTtsOk);
    // Only the codes 8, 10 and 11 are accepted.
    EXPECT_EQ(setFreq(handle, 12), kTtsFailed);
    EXPECT_EQ(select(handle, 1, 1), kTtsOk);
    std::int32_t rate = 0;
    EXPECT_EQ(info(handle, 1, &rate), kTtsOk);
    EXPECT_GT(rate, 8000);
    EXPECT_EQ(uninitialize(handle), kTtsOk);
    // The handle is gone: every call on it fails.
    EXPECT_EQ(setMode(handle, 0, 8, 1, 5, 5, -1, -1), kTtsFailed);
    EXPECT_EQ(uninitialize(handle), kTtsFailed);
    // The missing place for the handle is refused before the block is looked at.
    EXPECT_EQ(initialize(nullptr, nullptr, nullptr), kTtsFailed);
}

TEST_F(SpeechLibrary, SpeakingAnyTextAnswersWithoutHarm) {
    const auto speak = Bind<TtsSpeakTextFn>("TtsSpeakText");
    const auto uninitialize = Bind<TtsUninitializeFn>("TtsUninitialize");
    ASSERT_NE(speak, nullptr);
    const std::int32_t handle = Open('F');
    ASSERT_NE(handle, 0);
    std::string every;
    // Starts at 0, so the text holds a zero byte and only the length passed with it tells where it
    // ends.
    for (int byte = 0; byte < 256; ++byte) {
        every.push_back(static_cast<char>(byte));
    }
    // Without a sound output the synthesizer may refuse to play; either way
    // the call answers and gives its result word.
    std::int32_t result = -1;
    const std::int32_t answer =
        speak(handle, 1, every.data(), static_cast<std::int32_t>(every.size()), 1, &result);
    EXPECT_TRUE(answer == kTtsOk || answer == kTtsFailed);
    EXPECT_TRUE(result == 0 || result == 1);
    // Handles are given out one after another, so one this far ahead names no session.
    EXPECT_EQ(speak(handle + 1000, 1, "a", 1, 1, &result), kTtsFailed);
    // A null text is refused even though the session is good and the length is not zero.
    EXPECT_EQ(speak(handle, 1, nullptr, 1, 1, &result), kTtsFailed);
    EXPECT_EQ(uninitialize(handle), kTtsOk);
}

} // namespace
