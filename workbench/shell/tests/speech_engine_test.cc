/*
 * Runs the speech engine and its voice dialog against a fake speech library that writes each call
 * it receives to a text log. The engine loads and initialises the library at the first Speak,
 * reports a failure in a message box once, and shuts the library down when it is destroyed, so the
 * tests compare the whole log at chosen moments. The sound output query and the stop flag are
 * shared by the process; the fixture sets both before each test. Events that must arrive during
 * speech come from idle handlers, which run while the engine handles a callback.
 */
#include "workbench/shell/speech_engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/shared_library.h"
#include "platform/speech/sound_output.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"
#include "platform/ui/resource.h"
#include "platform/ui/testing/ui_driver.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/voice_dialog.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr const char* kMissingString =
    "La biblioteca de sonido no fue hallada en el directorio DLL";
constexpr const char* kNoMemoryString = "Error en la asignación de memoria en la unidad de sonido";
constexpr ResId kVoiceDialog{ResType::kModalDialog, VoiceDialog::kResource};

bool NoSoundOutput() {
    return false;
}
bool SoundOutput() {
    return true;
}

// Binds the speech binding to the fake library that logs its calls, with
// the sound output given by `query`.
class SpeechEngineTest : public ::testing::Test {
protected:
    // Setting the query returns the one in force before, which the destructor puts back, so the
    // next test in the process finds it unchanged. A test starts without a sound output unless it
    // sets one.
    SpeechEngineTest() : query_before_(platform::speech::SetSoundOutputQuery(&NoSoundOutput)) {
        svl::ResMgr& resources = svl::GetResMgr();
        resources.SetString(600, kNoMemoryString);
        resources.SetString(606, kMissingString);
        resources.SetWindow(kVoiceDialog, {"Estado de la voz", {{0, 0}, {200, 120}}});
        resources.SetWindow(ResId{ResType::kCancelButton, 621}.In(kVoiceDialog),
                            {"~Cancelar", {{0, 0}, {80, 24}}});
        for (std::uint16_t row = 0; row < 4; ++row) {
            // Each row takes three ids in turn: name, bar and value. Row 1, the volume, gets 625,
            // 626 and 627, and the voice dialog test below uses the last two.
            const std::uint16_t first = 622 + 3 * row;
            resources.SetWindow(ResId{ResType::kFixedText, first}.In(kVoiceDialog),
                                {kRowNames[row], {{0, 0}, {60, 16}}});
            resources.SetWindow(
                ResId{ResType::kScrollBar, std::uint16_t(first + 1)}.In(kVoiceDialog),
                {"", {{0, 0}, {150, 16}}});
            resources.SetWindow(
                ResId{ResType::kFixedText, std::uint16_t(first + 2)}.In(kVoiceDialog),
                {"", {{0, 0}, {12, 16}}});
        }
        // The reset empties the log and sets the result the next initialisation gives. The stop
        // flag is cleared because an earlier test may have left it set, and speech would then end
        // at its first callback.
        reset_(kTtsOk);
        SetSpeechStop(false);
    }
    ~SpeechEngineTest() override { platform::speech::SetSoundOutputQuery(query_before_); }

    std::string Log() const { return log_(); }
    // Binds `engine` to the library (an empty text, which speaks nothing)
    // and starts the log afresh.
    void BindQuietly(SpeechEngine& engine) {
        // The empty text still loads and initialises the library, so those calls fall before the
        // reset and a test's log starts with its own.
        engine.Speak("", false);
        reset_(kTtsOk);
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const svl::testing::ShownBox& box : driver_.Boxes())
            texts.push_back(box.text.Bytes());
        return texts;
    }

    static constexpr const char* kRowNames[4] = {"Voz", "Volumen", "Tono", "Velocidad"};

    ApplicationBase application_;
    svl::testing::UiDriver driver_;
    platform::speech::SoundOutputQuery query_before_;
    // The fake, held open so that its log outlives each engine's hold.
    platform::SharedLibrary fake_{LV_FAKE_SPEECH_LIBRARY};
    void (*reset_)(std::int32_t) =
        reinterpret_cast<void (*)(std::int32_t)>(fake_.FindSymbol("FakeTtsReset"));
    const char* (*log_)() = reinterpret_cast<const char* (*)()>(fake_.FindSymbol("FakeTtsLog"));
    // The engine keeps the settings here and not in a copy of its own: SetVoice changes this
    // record, and the tests read it back.
    SpeechSettings record_;
};

TEST_F(SpeechEngineTest, SpeakingBindsInitialisesAndSpeaksWithTheCallback) {
    {
        // The inner block ends the engine's life before the last check, so the calls of its
        // destructor can be read from the log.
        SpeechEngine engine('S', record_, LV_FAKE_SPEECH_LIBRARY);
        // No sound output: no rate is playable, and the code falls back to 11.
        EXPECT_EQ(engine.GetRateCode(), 11);
        // Making the engine does not touch the library yet; the first Speak does.
        EXPECT_EQ(Log(), "");
        EXPECT_TRUE(engine.Speak("Hola", true));
        // The mode line carries volume 8, voice 1, speed 5 and pitch 5 from the untouched record,
        // and the frequency line carries the rate code 11. Text spoken with the callback is sent
        // with 4, text without it with 5, as the next check shows.
        EXPECT_EQ(Log(), "TtsInitialize S\n"
                         "TtsSetSpeechMode 7 0 8 1 5 5 -1 -1\n"
                         "TtsSetFreq 7 11\n"
                         "TtsSelectEngine 7 1 1\n"
                         "TtsSetCallback 7 1\n"
                         "TtsSpeakText 7 1 Hola 4 1\n"
                         "callback\ncallback\ncallback\n");
        reset_(kTtsOk);
        // Bound once: a second text goes straight to the speaking, and
        // without the callback none is set; an empty one is not spoken.
        EXPECT_TRUE(engine.Speak("Adi\xF3s", false));
        EXPECT_TRUE(engine.Speak("", true));
        EXPECT_EQ(Log(), "TtsSelectEngine 7 1 1\nTtsSpeakText 7 1 Adi\xF3s 5 1\n");
        reset_(kTtsOk);
    }
    // The speech is stopped before the library is shut down. The log can still be read because the
    // fixture holds the library open.
    EXPECT_EQ(Log(), "TtsStopSpeech 7 1\nTtsUninitialize 7\n");
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(SpeechEngineTest, TheRateCodeIsTenWhenASoundOutputPlays) {
    // The query is set before the engine is made, so the rate is settled with the sound output
    // present.
    platform::speech::SetSoundOutputQuery(&SoundOutput);
    SpeechEngine engine('E', record_, LV_FAKE_SPEECH_LIBRARY);
    EXPECT_EQ(engine.GetRateCode(), 10);
}

TEST_F(SpeechEngineTest, SetVoicePassesVolumeVoiceSpeedAndPitchInThatOrder) {
    SpeechEngine engine('F', record_, LV_FAKE_SPEECH_LIBRARY);
    BindQuietly(engine);
    // Four different values, so that any two exchanged on the way would show: voice 3, volume 9,
    // speed 5, pitch 2. The library is given 9, 3, 5, 2.
    engine.SetVoice(3, 9, 5, 2);
    EXPECT_EQ(Log(), "TtsSetSpeechMode 7 0 9 3 5 2 -1 -1\n");
    // The record keeps the dialog's order: voice, volume, pitch, speed.
    EXPECT_EQ(record_.values, (std::array<std::int16_t, 4>{3, 9, 2, 5}));
}

TEST_F(SpeechEngineTest, TheStopFlagStopsTheSpeechAtTheNextCallback) {
    SpeechEngine engine('S', record_, LV_FAKE_SPEECH_LIBRARY);
    BindQuietly(engine);
    // The stop comes from an event that the callback lets through.
    svl::Application* application = svl::GetpApp();
    int idle = 0;
    // The handler removes itself first, so it runs once. It captures `idle` by reference because
    // the number is known only after the insertion returns.
    idle = application->InsertIdleHdl(
        [&](void*) {
            application->RemoveIdleHdl(idle);
            SetSpeechStop(true);
            return 0L;
        },
        0);
    // False tells the caller that the text was cut short. Without the stop the fake calls back
    // three times; here the first callback sees the flag, and the stop follows at once.
    EXPECT_FALSE(engine.Speak("Hola", true));
    EXPECT_EQ(Log(), "TtsSelectEngine 7 1 1\n"
                     "TtsSetCallback 7 1\n"
                     "TtsSpeakText 7 1 Hola 4 1\n"
                     "callback\n"
                     "TtsStopSpeech 7 1\n");
}

// A library that cannot be had gives String 606 once, and nothing is ever
// spoken by that engine.
TEST_F(SpeechEngineTest, AMissingIncompleteOrUnsafelyNamedLibraryGives606) {
    const std::vector<std::string> names = {
        "/nonexistent/libvoxdrv32.so",
        LV_PARTIAL_SPEECH_LIBRARY,
        // Found only along the library search path or in the current
        // directory: never loaded.
        "libvoxdrv32.so",
        "./libvoxdrv32.so",
    };
    for (const std::string& name : names) {
        // One answer for each engine: the second Speak must fail without a box, or the count of
        // boxes below would not match the names.
        driver_.QueueAnswer(svl::kRetOk);
        SpeechEngine engine('S', record_, name);
        EXPECT_FALSE(engine.Speak("Hola", true)) << name;
        EXPECT_FALSE(engine.Speak("Hola", true)) << name;
    }
    EXPECT_EQ(BoxTexts(), std::vector<std::string>(names.size(), kMissingString));
    // None of the names led to the fake, so it was not called at all.
    EXPECT_EQ(Log(), "");
}

TEST_F(SpeechEngineTest, AFailedInitialisationIsReportedOnceAndNeverRetried) {
    struct Case {
        std::int32_t result;
        const char* box;
    };
    for (const Case& failure :
         {Case{kTtsNoMemory, kNoMemoryString}, Case{kTtsNotFound, kMissingString}}) {
        // The result has to be set before the engine speaks, as the first Speak is what
        // initialises the library.
        reset_(failure.result);
        driver_.QueueAnswer(svl::kRetOk);
        {
            SpeechEngine engine('I', record_, LV_FAKE_SPEECH_LIBRARY);
            EXPECT_FALSE(engine.Speak("Ciao", true));
            EXPECT_FALSE(engine.Speak("Ciao", true));
        }
        // Two attempts leave a single initialise call. The engine is gone by now, and no shutdown
        // is logged either, since there was no successful initialisation to undo.
        EXPECT_EQ(Log(), "TtsInitialize I\n");
        EXPECT_EQ(BoxTexts().back(), failure.box);
    }
    EXPECT_EQ(BoxTexts().size(), 2u);
}

TEST_F(SpeechEngineTest, SpeechIsAvailableOnlyWithTheLibraryBesideTheProgramAndASoundOutput) {
    // Only the file name is compared, because the directory depends on where the test program was
    // built.
    EXPECT_EQ(std::filesystem::path(SpeechLibraryPath()).filename(), "libvoxdrv32.so");
    EXPECT_FALSE(IsSpeechAvailable());
    EXPECT_FALSE(IsWaveRatePlayable(10000));
    platform::speech::SetSoundOutputQuery(&SoundOutput);
    EXPECT_TRUE(IsWaveRatePlayable(10000));
    EXPECT_TRUE(IsWaveRatePlayable(8000));
    // A sound output does not make every rate playable: 8000 and 10000 pass and 44100 does not.
    EXPECT_FALSE(IsWaveRatePlayable(44100));
    // This test's program has no speech library beside it.
    EXPECT_FALSE(IsSpeechAvailable());
}

TEST_F(SpeechEngineTest, TheVoiceDialogRunsTheActionAndAppliesAMovedBar) {
    SpeechEngine engine('S', record_, LV_FAKE_SPEECH_LIBRARY);
    BindQuietly(engine);
    VoiceDialog dialog(nullptr, kVoiceDialog);
    // Copies the record into the bars and their value texts, so the volume shows its initial 8.
    dialog.ShowSettings(record_);
    const ResId volume = ResId{ResType::kScrollBar, 626}.In(kVoiceDialog);
    const ResId volumeText = ResId{ResType::kFixedText, 627}.In(kVoiceDialog);
    std::string shownBefore;
    std::string shownAfter;
    // Execute runs the action while the dialog is open and closes it when the action returns, so
    // the test needs no click to end it.
    dialog.SetAction([&] {
        shownBefore = driver_.GetText(volumeText).Bytes();
        // A click on the bar's arrow at its start moves it one down.
        driver_.MouseDown(volume, {3, 3});
        driver_.MouseUp(volume, {3, 3});
        // Lets the waiting events run, so that the moved bar has updated its text before it is
        // read.
        svl::GetpApp()->Reschedule();
        shownAfter = driver_.GetText(volumeText).Bytes();
        dialog.ApplyTo(engine);
        // The second call finds nothing moved since the first and must send nothing: the log below
        // holds one mode line, not two.
        dialog.ApplyTo(engine);
    });
    EXPECT_EQ(dialog.Execute(), svl::kRetOk);
    EXPECT_EQ(shownBefore, "8");
    EXPECT_EQ(shownAfter, "7");
    EXPECT_EQ(record_.values[1], 7);
    EXPECT_EQ(Log(), "TtsSetSpeechMode 7 0 7 1 5 5 -1 -1\n");
    EXPECT_FALSE(driver_.IsVisible(kVoiceDialog));
}

TEST_F(SpeechEngineTest, CancelInTheVoiceDialogStopsTheSpeech) {
    SpeechEngine engine('S', record_, LV_FAKE_SPEECH_LIBRARY);
    BindQuietly(engine);
    VoiceDialog dialog(nullptr, kVoiceDialog);
    dialog.ShowSettings(record_);
    // Starts as true, so that the false expected below can only come from an action that ran.
    bool spoken = true;
    dialog.SetAction([&] {
        // The user's click arrives while the text is spoken.
        svl::Application* application = svl::GetpApp();
        int idle = 0;
        idle = application->InsertIdleHdl(
            [&](void*) {
                application->RemoveIdleHdl(idle);
                driver_.Click(ResId{ResType::kCancelButton, 621}.In(kVoiceDialog));
                return 0L;
            },
            0);
        // Speak returns only when the speech ends, so the click has to come from the idle handler,
        // during the first callback.
        spoken = engine.Speak("Hola", true);
    });
    dialog.Execute();
    EXPECT_FALSE(spoken);
    EXPECT_TRUE(IsSpeechStopped());
    // The stop must follow the callback in which the click arrived, and the check after it makes
    // sure that no further callback came in between.
    EXPECT_NE(Log().find("callback\nTtsStopSpeech 7 1\n"), std::string::npos);
    EXPECT_EQ(Log().find("callback\ncallback"), std::string::npos);
}

} // namespace
