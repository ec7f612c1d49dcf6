#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/wide_string.h"
#include "engine/tests/run_directory.h"
#include "engine/tests/wide_text.h"
#include "engine/translation_engine.h"

namespace {

const std::pair<std::int32_t, std::int32_t> kEnglishSpanish{kLangEnglish, kLangSpanish};

std::uint32_t Directions(const CTranslationEngine& engine) {
    return engine.GetDirections().GetCount();
}

class EngineStartupTest : public ::testing::Test {
protected:
    // A new engine started over the run directory.
    CTranslationEngine& Start() {
        ReportedMessages::Texts().clear();
        engine_ = std::make_unique<CTranslationEngine>();
        engine_->Initialize(CWideString());
        return *engine_;
    }
    static const std::vector<std::string>& Texts() { return ReportedMessages::Texts(); }

    ReportedMessages reports_;
    RunDirectory run_;
    std::unique_ptr<CTranslationEngine> engine_;
};

TEST_F(EngineStartupTest, ARunDirectoryWithoutPackagesStarts) {
    run_.LayOut({kEnglishSpanish});
    CTranslationEngine& engine = Start();
    EXPECT_EQ(Texts(), std::vector<std::string>());
    EXPECT_EQ(Directions(engine), 2u);
    const std::int32_t session = engine.NewSession();
    EXPECT_NE(engine.GetSession(session)->direction.translator, nullptr);
}

TEST_F(EngineStartupTest, TablesComeFromAPackageOfTheHomeDirectory) {
    run_.LayOut({kEnglishSpanish});
    const std::string table = run_.Dir() / "Spanish.MOD";
    const std::string package = run_.Dir() / "tables.lex";
    const char* arguments[] = {package.c_str(), table.c_str()};
    ASSERT_EQ(RunPackCommand(2, arguments), 0);
    run_.Remove("Spanish.MOD");
    CTranslationEngine& engine = Start();
    EXPECT_EQ(Texts(), std::vector<std::string>());
    EXPECT_EQ(Directions(engine), 2u);
}

TEST_F(EngineStartupTest, AFailedLoadLeavesAnEngineWithoutDirections) {
    run_.LayOut({kEnglishSpanish});
    run_.Remove("LVWIN.MNU");
    CTranslationEngine& engine = Start();
    ASSERT_FALSE(Texts().empty());
    EXPECT_EQ(Texts().back(), "LoadPhysical failed");
    EXPECT_EQ(Directions(engine), 0u);
    const std::int32_t session = engine.NewSession();
    ASSERT_EQ(session, 0);
    EXPECT_EQ(Narrow(engine.Translate(session, CWideString("The cat sleeps."))), "");
    EXPECT_EQ(engine.Error(session), 11);
}

TEST_F(EngineStartupTest, AStartAgainLeavesNoSessionOnTheFreedTables) {
    run_.LayOut({kEnglishSpanish});
    CTranslationEngine& engine = Start();
    const std::int32_t session = engine.NewSession();
    engine.SetDirection(session, 0);
    engine.Initialize(CWideString());
    EXPECT_EQ(Directions(engine), 2u);
    EXPECT_EQ(Narrow(engine.Translate(session, CWideString("The cat sleeps."))), "");
    EXPECT_EQ(engine.Error(session), 11) << "the session's direction went with the old tables";
    engine.SetDirection(session, 0);
    EXPECT_EQ(Narrow(engine.Translate(session, CWideString("The cat sleeps."))), "El gato duerme.");
}

TEST_F(EngineStartupTest, WithoutTheProgramNameNothingIsLoaded) {
    run_.LayOut({kEnglishSpanish});
    run_.LoseProgramName();
    CTranslationEngine& engine = Start();
    EXPECT_EQ(Texts(), std::vector<std::string>{"Engine initialization failed"});
    EXPECT_EQ(Directions(engine), 0u);
}

TEST_F(EngineStartupTest, ASentenceIsTranslatedAndJoined) {
    run_.LayOut({kEnglishSpanish});
    CTranslationEngine& engine = Start();
    const std::int32_t session = engine.NewSession();
    EXPECT_EQ(Narrow(engine.Translate(session, CWideString("The cat sleeps."))), "El gato duerme.");
    EXPECT_EQ(engine.Error(session), 0);
    // The marker comes from the value name of the option.
    const struct {
        const char* value;
        const char* translated;
    } markers[] = {{"[]", "[bleeps]"}, {"*", "*bleeps"}, {"None", "bleeps"}};
    for (const auto& marker : markers) {
        engine.GetSession(session)->option_settings.SetChoiceByName("Unfound Word Marker",
                                                                    marker.value);
        EXPECT_EQ(Narrow(engine.Translate(session, CWideString("The cat bleeps."))),
                  std::string("El gato ") + marker.translated + ".")
            << marker.value;
    }
}

TEST_F(EngineStartupTest, ASessionTranslatesWithTheDictionariesItsDirectionSelects) {
    run_.LayOut({kEnglishSpanish});
    MakeDictionary(run_.Dir() / "ESMEDIC", kLangEnglish, kLangSpanish, {{"cat", "Noun", "minino"}});
    run_.SetServerValue("DictionaryOrder", run_.Home() + "ESMEDIC," + run_.Home() + "SEGEN");
    CTranslationEngine& engine = Start();
    const std::int32_t session = engine.NewSession();
    engine.SetDirection(session, 0);
    EXPECT_EQ(Narrow(engine.Translate(session, CWideString("The cat sleeps."))),
              "The minino sleeps.")
        << "the selection holds ESMEDIC alone: the words it lacks stay as they are";
    // Sessions share the direction's analyzer: each translation takes its
    // own session's selection.
    const std::int32_t general = engine.NewSession();
    engine.SetDirection(general, 0);
    CDynPairArray& selection = engine.GetSession(general)->dictionary_selection;
    selection.RemoveAll();
    selection.Add(0, 1);
    EXPECT_EQ(Narrow(engine.Translate(general, CWideString("The cat sleeps."))), "El gato duerme.");
    EXPECT_EQ(Narrow(engine.Translate(session, CWideString("The cat sleeps."))),
              "The minino sleeps.");
}

// The process's own engine, started from the test program's directory,
// which holds no data: the start-up reports and answers without directions.
TEST(EngineSingletonTest, TheRealStartUpRunsFromTheProgramDirectory) {
    EXPECT_EXIT(
        {
            MessageHook = [](const char* text) { std::fprintf(stderr, "%s\n", text); };
            auto* engine = static_cast<CTranslationEngine*>(GetTranslationEngine(CWideString()));
            std::exit(engine != nullptr && Directions(*engine) == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "Couldn't load String resources(.|\n)*LoadPhysical failed");
}

} // namespace
