/*
 * Starts a CTranslationEngine over a directory of data files and checks what it reports, which
 * directions it offers and what its sessions translate. The files are laid out, and then removed,
 * packed or damaged, before the engine starts, because the start reads the directory as it stands.
 * Sessions are then opened on the engine, and a failed translation shows as an empty text together
 * with a nonzero session error. The last test runs the process-wide engine in a child process
 * instead.
 */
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

// One pair stands for both ways of translating, so laying it out gives two directions.
const std::pair<std::int32_t, std::int32_t> kEnglishSpanish{kLangEnglish, kLangSpanish};

std::uint32_t Directions(const CTranslationEngine& engine) {
    return engine.GetDirections().GetCount();
}

class EngineStartupTest : public ::testing::Test {
protected:
    // A new engine started over the run directory.
    CTranslationEngine& Start() {
        // The list is static and may hold texts from before; emptied here, it shows just what this
        // start and the calls after it report.
        ReportedMessages::Texts().clear();
        engine_ = std::make_unique<CTranslationEngine>();
        engine_->Initialize(CWideString());
        return *engine_;
    }
    static const std::vector<std::string>& Texts() { return ReportedMessages::Texts(); }

    // Members are destroyed in reverse order, so the engine goes first, while the run directory
    // and the message list still exist.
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
    // A new session has a direction from the beginning, which is why several tests translate
    // without calling SetDirection.
    EXPECT_NE(engine.GetSession(session)->direction.translator, nullptr);
}

TEST_F(EngineStartupTest, TablesComeFromAPackageOfTheHomeDirectory) {
    run_.LayOut({kEnglishSpanish});
    const std::string table = run_.Dir() / "Spanish.MOD";
    const std::string package = run_.Dir() / "tables.lex";
    // The package to write comes first, then the file to put into it. The pointers borrow from the
    // two strings above, which must outlive the call.
    const char* arguments[] = {package.c_str(), table.c_str()};
    ASSERT_EQ(RunPackCommand(2, arguments), 0);
    // With the loose file gone, the table can only come out of the package.
    run_.Remove("Spanish.MOD");
    CTranslationEngine& engine = Start();
    EXPECT_EQ(Texts(), std::vector<std::string>());
    EXPECT_EQ(Directions(engine), 2u);
}

TEST_F(EngineStartupTest, AFailedLoadLeavesAnEngineWithoutDirections) {
    run_.LayOut({kEnglishSpanish});
    run_.Remove("LVWIN.MNU");
    CTranslationEngine& engine = Start();
    // A fatal check, because back() on an empty vector is undefined. Only the last text is
    // compared, so other reports may come before it.
    ASSERT_FALSE(Texts().empty());
    EXPECT_EQ(Texts().back(), "LoadPhysical failed");
    EXPECT_EQ(Directions(engine), 0u);
    const std::int32_t session = engine.NewSession();
    // Sessions can be opened even when no direction was loaded; the failure shows at the
    // translation, as error 11.
    ASSERT_EQ(session, 0);
    EXPECT_EQ(Narrow(engine.Translate(session, CWideString("The cat sleeps."))), "");
    EXPECT_EQ(engine.Error(session), 11);
}

TEST_F(EngineStartupTest, AStartAgainLeavesNoSessionOnTheFreedTables) {
    run_.LayOut({kEnglishSpanish});
    CTranslationEngine& engine = Start();
    const std::int32_t session = engine.NewSession();
    engine.SetDirection(session, 0);
    // Initialize is called on the same engine. Start() would build a new one, and the session
    // number would then mean nothing.
    engine.Initialize(CWideString());
    EXPECT_EQ(Directions(engine), 2u);
    EXPECT_EQ(Narrow(engine.Translate(session, CWideString("The cat sleeps."))), "");
    EXPECT_EQ(engine.Error(session), 11) << "the session's direction went with the old tables";
    // The session itself survives the second start, so choosing a direction again is enough to
    // make it translate.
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
        // The setting is changed inside the open session and counts from its next translation.
        // With "[]" the unknown word "bleeps" comes out as "[bleeps]", with "*" as "*bleeps".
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
    // The order must be in place before the start. ESMEDIC knows "cat" alone, so a translation
    // that used SEGEN as well would also change "The" and "sleeps".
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
    // A reference to the session's own selection: the edits below take effect without another
    // SetDirection, which comes first because the session gets its selection along with the
    // direction.
    CDynPairArray& selection = engine.GetSession(general)->dictionary_selection;
    selection.RemoveAll();
    selection.Add(0, 1);
    EXPECT_EQ(Narrow(engine.Translate(general, CWideString("The cat sleeps."))), "El gato duerme.");
    // The first session is asked again after the other one has used the shared analyzer, so a
    // selection left over from that call would show up as "gato".
    EXPECT_EQ(Narrow(engine.Translate(session, CWideString("The cat sleeps."))),
              "The minino sleeps.");
}

TEST_F(EngineStartupTest, AMissingRuleBaseIsReportedOnceWhenItsDirectionIsAskedFor) {
    run_.LayOut({kEnglishSpanish});
    run_.Remove("SEGEN.RUL");
    CTranslationEngine& engine = Start();
    EXPECT_EQ(Texts(), std::vector<std::string>()) << "a start says nothing";
    ASSERT_EQ(engine.DirectionCount(), 1) << "Spanish to English cannot translate";
    EXPECT_EQ(engine.SourceLang(0), 9);
    EXPECT_EQ(engine.Direction(9, 10), 0);
    EXPECT_EQ(Texts(), std::vector<std::string>());
    // Asked twice on purpose: both calls answer -1, but the report below must appear a single
    // time.
    for (int ask = 0; ask < 2; ++ask) {
        EXPECT_EQ(engine.Direction(10, 9), -1);
    }
    EXPECT_EQ(Texts(), std::vector<std::string>{"Couldn't open SEGEN.RUL"});
    const std::int32_t session = engine.NewSession();
    EXPECT_EQ(Narrow(engine.Translate(session, CWideString("The cat sleeps."))), "El gato duerme.");
    EXPECT_EQ(engine.Error(session), 0);
    // Translating in the direction that works adds no further report.
    EXPECT_EQ(Texts().size(), 1u);
}

// English-French is installed as well, with a damaged dictionary: start-up
// opens none of its files, English-Spanish translates, and English-French
// fails when a session first takes it.
TEST_F(EngineStartupTest, ADirectionsFilesAreOpenedWhenASessionFirstUsesIt) {
    // Two pairs make the four directions counted below.
    run_.LayOut({kEnglishSpanish, {kLangEnglish, kLangFrench}});
    for (const char* name : {"EFGEN.RUL", "FEGEN.RUL"}) {
        run_.Dir().Write(name, "rules");
    }
    // Must follow LayOut and precede the start: 4096 bytes of "x" are no dictionary, so opening
    // this file fails.
    run_.Dir().Write("FEGEN.CDS", std::string(4096, 'x'));
    CTranslationEngine& engine = Start();
    EXPECT_EQ(Texts(), std::vector<std::string>());
    ASSERT_EQ(engine.DirectionCount(), 4);
    for (std::uint32_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(engine.GetDirections().GetAt(i).opened) << i;
    }
    const std::int32_t spanish = engine.NewSession();
    EXPECT_EQ(Narrow(engine.Translate(spanish, CWideString("The cat sleeps."))), "El gato duerme.");
    EXPECT_EQ(engine.Error(spanish), 0);
    EXPECT_EQ(Texts(), std::vector<std::string>());

    const std::int32_t french = engine.NewSession();
    // Taking the direction is what opens its files. The failure is reported at once, yet the
    // session error stays 0 until a translation is tried and gives 11.
    engine.SetDirection(french, engine.Direction(12, 9));
    EXPECT_EQ(engine.Error(french), 0);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Couldn't open the dictionaries EFGEN and FEGEN"});
    EXPECT_EQ(Narrow(engine.Translate(french, CWideString("Le chat dort."))), "");
    EXPECT_EQ(engine.Error(french), 11);
    engine.SetDirection(french, engine.Direction(9, 12));
    EXPECT_EQ(engine.SessionSourceLang(french), 0) << "the other direction of the pair fails too";
    EXPECT_EQ(Texts().size(), 1u) << "once";
    // The failed pair leaves the other session's direction usable.
    EXPECT_EQ(Narrow(engine.Translate(spanish, CWideString("The cat sleeps."))), "El gato duerme.");
}

// The process's own engine, started from the test program's directory,
// which holds no data: the start-up reports and answers without directions.
TEST(EngineSingletonTest, TheRealStartUpRunsFromTheProgramDirectory) {
    // EXPECT_EXIT runs the block in a child process, so neither the global engine nor the changed
    // hook reaches other tests. The pattern is matched against stderr, which is why the hook
    // prints there. "(.|\n)*" lets other lines stand between the two messages, but their order is
    // fixed.
    EXPECT_EXIT(
        {
            MessageHook = [](const char* text) { std::fprintf(stderr, "%s\n", text); };
            auto* engine = static_cast<CTranslationEngine*>(GetTranslationEngine(CWideString()));
            std::exit(engine != nullptr && Directions(*engine) == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "Couldn't load String resources(.|\n)*LoadPhysical failed");
}

} // namespace
