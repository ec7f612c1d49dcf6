/*
 * Drives the engine's sentence, word-analysis, debugger and inflection-definition methods through
 * a session handle and checks both their answers and the errors they leave. One group of tests
 * plants a recording translator in the session, a second works over the fake analyzers of the pair
 * engine, and a third lays out a run directory and starts an engine over it. A sentence is stored
 * with SetSentence first, then translated or debugged, and its results are fetched by separate
 * calls. An error stays with the session until Error reads it, so the tests read Error between
 * steps to start the next one from zero.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/wide_string.h"
#include "engine/inflection_definitions_loader.h"
#include "engine/tests/pair_engine.h"
#include "engine/tests/run_directory.h"
#include "engine/tests/wide_text.h"
#include "engine/translation_engine.h"
#include "model/node_path_ref.h"
#include "model/trans_choice.h"
#include "model/word_node.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// A translator that records what the engine hands it and answers with the
// status it is given.
class RecordingTranslator : public CSentenceTranslatorBase {
public:
    // Echoes the input as the output, so a test can recognise its own tokens in the translation
    // the engine stores. The status is set again on each call, so changing the status field is
    // enough to make the next translation fail.
    void TranslateSentence(CEngineSession* session, const CStringPairList& input,
                           CStringPairList& output, CSentenceRecordRef&, const CNodeRef& parseData,
                           const COptionSettings&, TranslationProgressFn progress,
                           void* progressArgument) override {
        ++calls;
        given_session = session;
        given_input = input;
        given_node = parseData;
        given_progress = progress;
        given_progress_argument = progressArgument;
        output = input;
        SetStatus(status);
        // Noted at the moment of the call, because KeepLookUps can change the flag again before a
        // test looks at it.
        kept_at_calls.push_back(keeps_look_ups);
    }
    void KeepLookUps(bool keep) override { keeps_look_ups = keep; }

    int calls = 0;
    bool keeps_look_ups = false;
    std::vector<bool> kept_at_calls;
    CEngineSession* given_session = nullptr;
    CStringPairList given_input;
    CNodeRef given_node;
    TranslationProgressFn given_progress = nullptr;
    void* given_progress_argument = nullptr;
    // Zero lets a translation succeed. Another value is left as the translator's status, where the
    // engine finds it after the call.
    std::int32_t status = 0;
};

// Only its address matters to the tests, which compare it with the function handed to the
// translator.
std::int32_t NoProgress(void*) {
    return 0;
}

// The argument must point to an int that lives as long as the callback is set. Returning 0 lets
// the translation go on: the test that counts calls still gets a finished sentence.
std::int32_t CountProgress(void* argument) {
    ++*static_cast<int*>(argument);
    return 0;
}

// One session whose translator is the recording one, with no dictionary or rules behind it. What
// the tests see is therefore the engine's own handling of sentences, errors and handles.
class SentenceMethodsTest : public ::testing::Test {
protected:
    void SetUp() override {
        session_ = engine_.NewSession();
        // The session holds a plain pointer to the fixture's member, so tests can replace it, even
        // with null, without giving up ownership.
        engine_.GetSession(session_)->direction.translator = &translator_;
        input_.AddPair(CDynString("Hello"), CDynString("f"));
        // The translator's address serves as the callback argument merely because it is a known
        // pointer that a test can compare.
        engine_.SetProgressCallback(&NoProgress, &translator_);
    }

    CTranslationEngine engine_;
    RecordingTranslator translator_;
    CStringPairList input_;
    // No session is open under -1; the test of bad handles uses the same value.
    std::int32_t session_ = -1;
};

TEST_F(SentenceMethodsTest, TheStoredSentenceIsTranslatedWithTheProgressFunction) {
    // A leftover translation is planted so that the empty output below can only come from
    // SetSentence having cleared it.
    CStringPairList stale;
    stale.AddPair(CDynString("stale"), CDynString());
    engine_.GetSession(session_)->translation = stale;
    const CNodeRef node = MakeWordNode(CTransChoiceRef());
    engine_.SetSentence(session_, input_, CSentenceRecordRef(), node);
    CStringPairList output;
    engine_.GetTranslatedSentence(session_, output);
    EXPECT_EQ(output.GetCount(), 0u) << "a new sentence empties the translation";

    // TranslateSentence answers 1 on success and 0 when the session has an error.
    EXPECT_EQ(engine_.TranslateSentence(session_), 1);
    EXPECT_EQ(translator_.given_session, engine_.GetSession(session_));
    ASSERT_EQ(translator_.given_input.GetCount(), 1u);
    EXPECT_EQ(std::string(translator_.given_input.GetFirst(0).GetStr()), "Hello");
    // The node must arrive as the same node, not as an equal one.
    EXPECT_TRUE(translator_.given_node.IsSame(node));
    EXPECT_EQ(translator_.given_progress, &NoProgress);
    EXPECT_EQ(translator_.given_progress_argument, &translator_);
    engine_.GetTranslatedSentence(session_, output);
    ASSERT_EQ(output.GetCount(), 1u);
    EXPECT_EQ(std::string(output.GetFirst(0).GetStr()), "Hello");
}

// Holds are counted: two holds need two releases before the translator may stop keeping its
// look-ups.
TEST_F(SentenceMethodsTest, HeldLookUpsAreKeptByTheTranslatorsThatTranslateUntilTheLastRelease) {
    engine_.SetSentence(session_, input_, CSentenceRecordRef(), CNodeRef());
    engine_.TranslateSentence(session_);
    engine_.HoldLookUps();
    engine_.HoldLookUps();
    engine_.TranslateSentence(session_);
    // Translate reaches the same translator as TranslateSentence, so it adds the third of the four
    // entries checked below.
    engine_.Translate(session_, CWideString("Hello"));
    engine_.ReleaseLookUps();
    EXPECT_TRUE(translator_.keeps_look_ups) << "one hold is left";
    engine_.ReleaseLookUps();
    EXPECT_FALSE(translator_.keeps_look_ups);
    // This third release has no hold to match. A count that dropped below zero would spoil the
    // next hold, so it must be ignored.
    engine_.ReleaseLookUps();
    engine_.TranslateSentence(session_);
    // In order: the call before the holds, the two calls made under them, and the call after the
    // last release.
    EXPECT_EQ(translator_.kept_at_calls, (std::vector<bool>{false, true, true, false}));
    EXPECT_FALSE(translator_.keeps_look_ups) << "a release beyond the holds changes nothing";
}

TEST(SentenceMethodsHoldTest, AnEngineThatGoesWhileLookUpsAreHeldEndsTheKeptSessions) {
    // Declared outside the block so that it outlives the engine, whose destructor still has to
    // call KeepLookUps(false) on it.
    RecordingTranslator translator;
    {
        CTranslationEngine engine;
        const std::int32_t session = engine.NewSession();
        engine.GetSession(session)->direction.translator = &translator;
        engine.HoldLookUps();
        engine.Translate(session, CWideString("Hello"));
        EXPECT_TRUE(translator.keeps_look_ups);
    }
    EXPECT_FALSE(translator.keeps_look_ups);
}

TEST_F(SentenceMethodsTest, AnErrorLeftFromAnEarlierCallAnswersZeroUntilItIsRead) {
    engine_.SetSentence(session_, input_, CSentenceRecordRef(), CNodeRef());
    // Set directly, as if an earlier call had failed and nobody had read the error.
    engine_.GetSession(session_)->last_error = 12;
    EXPECT_EQ(engine_.TranslateSentence(session_), 0);
    EXPECT_EQ(translator_.calls, 1) << "the sentence is translated all the same";
    // Reading the error also clears it, which is why the next translation answers 1.
    EXPECT_EQ(engine_.Error(session_), 12);
    EXPECT_EQ(engine_.TranslateSentence(session_), 1);

    // A status from the translator is not passed on as it is: 244 makes the call answer 0 and is
    // reported as error 11. The engine resets the translator's status, so it cannot be counted
    // against a later sentence.
    translator_.status = 244;
    EXPECT_EQ(engine_.TranslateSentence(session_), 0);
    EXPECT_EQ(translator_.GetStatus(), 0) << "the status is taken";
    EXPECT_EQ(engine_.Error(session_), 11);
}

// Each method has its own value for a handle that names no session: mostly 0 or an empty object,
// but 1 from DebugStep, meaning the run has ended, and -1 from GetInflectionDefinitions.
TEST_F(SentenceMethodsTest, BadSessionsAndMissingTranslatorsAnswerTheirEmptyValues) {
    // The fixture opens a single session, so the number after it belongs to none.
    const std::int32_t bad = session_ + 1;
    engine_.SetSentence(bad, input_, CSentenceRecordRef(), CNodeRef());
    EXPECT_EQ(engine_.TranslateSentence(bad), 0);
    EXPECT_EQ(engine_.TranslateSentence(-1), 0);
    EXPECT_EQ(engine_.DebugStep(bad, '2'), 1);
    EXPECT_EQ(engine_.BeginDebugTranslation(bad), 0);
    EXPECT_EQ(engine_.GetDebugNode1(bad).GetStepCount(), 0u);
    EXPECT_EQ(engine_.GetPofSNames(bad).GetCount(), 0u);
    EXPECT_EQ(engine_.CountForms(bad, 1), 0);
    EXPECT_EQ(engine_.GetInflectionDefinitions(bad), -1);
    // The translator of the valid session must not have been reached through a bad handle.
    EXPECT_EQ(translator_.calls, 0);

    // From here the handle is valid but the session has no translator. Unlike a bad handle this
    // leaves error 11, and BeginDebugTranslation answers 5 instead of 0, so its caller can tell
    // that no run began.
    engine_.GetSession(session_)->direction.translator = nullptr;
    EXPECT_EQ(engine_.TranslateSentence(session_), 0);
    EXPECT_EQ(engine_.Error(session_), 11);
    EXPECT_EQ(engine_.BeginDebugTranslation(session_), 5);
    EXPECT_EQ(engine_.Error(session_), 11);
}

// Asking about a run that was never begun is no error: the queries give empty values and Error
// stays 0.
TEST_F(SentenceMethodsTest, WithoutADebuggerRunEveryQueryIsEmpty) {
    EXPECT_EQ(engine_.DebugStep(session_, '2'), 1) << "no run: it has ended";
    EXPECT_EQ(engine_.Error(session_), 0);
    EXPECT_EQ(engine_.GetDebugNode1(session_).GetStepCount(), 0u);
    EXPECT_EQ(engine_.GetDebugNode2(session_).GetStepCount(), 0u);
    EXPECT_TRUE(engine_.GetDebugSentence(session_).IsEmpty());
    EXPECT_EQ(Narrow(engine_.GetDebugText1(session_)), "");
    EXPECT_EQ(Narrow(engine_.GetDebugText2(session_)), "");
    // With no run to hold it, the breakpoint is not remembered, and the position stays empty.
    engine_.SetDebugBreak(session_, CWideString("main"));
    EXPECT_EQ(Narrow(engine_.GetDebugPosition(session_)), "");
    // Ending a run that does not exist has to be harmless.
    engine_.EndDebugTranslation(session_);
}

// The analysis methods over the fake analyzers of the pair engine.
class WordAnalysisTest : public PairEngineTest {
protected:
    // The base fixture is set up first, then the engine is made, and only then are words added to
    // the analyzer of pair 0. The numbers are the parts of speech: "sleep" with 3 is generated as
    // a verb and "cat" with 1 as a noun.
    void SetUp() override {
        PairEngineTest::SetUp();
        MakeEngine({{kLangEnglish, kLangSpanish}}, {{kLangEnglish, {"cat"}}});
        session_ = engine_->NewSession();
        SourceOf(0).AddWord("sleep", {{"dormir", 3}});
        SourceOf(0).AddWord("cat", {{"gato", 1}});
    }
    // Asks the fake analyzer directly, so the reading exists before the engine method under test
    // is called and owes nothing to the engine.
    CTransChoiceRef Reading(const char* word) const {
        return SourceOf(0).AnalyzeWord(CDynString(word), 0, nullptr);
    }

    std::int32_t session_ = -1;
};

TEST_F(WordAnalysisTest, AnUnknownTokenHasNoReadings) {
    EXPECT_EQ(engine_->AnalyzeText(session_, Wide("cat")).GetCount(), 1u);
    EXPECT_EQ(SourceOf(0).first_word_flags.back(), 1) << "analysed as a sentence's first word";
    // "bleep" was never added to the analyzer. Finding nothing is an ordinary answer and leaves no
    // error.
    EXPECT_EQ(engine_->AnalyzeText(session_, Wide("bleep")).GetCount(), 0u);
    EXPECT_EQ(engine_->Error(session_), 0);
}

TEST_F(WordAnalysisTest, AnAnalyzerStatusBecomesError11) {
    // The failure stays set on the fake, so both analyses below meet it. The first still returns
    // its reading: a status is reported beside the result and does not replace it.
    SourceOf(0).SetFailure(3000);
    EXPECT_EQ(engine_->AnalyzeText(session_, Wide("cat")).GetCount(), 1u);
    EXPECT_EQ(SourceOf(0).GetStatus(), 0) << "the status is taken";
    EXPECT_EQ(engine_->Error(session_), 11);
    // The error was read just above, so the 11 that follows comes from this call.
    engine_->AnalyzeWord(session_, Wide("cat"));
    EXPECT_EQ(engine_->Error(session_), 11);
}

TEST_F(WordAnalysisTest, TheFormsOfAVerbAreThoseItsGenerationWrote) {
    SourceOf(0).SetFailure(0);
    // Reading("sleep") is an argument and so runs before AnalyzeWordForms. The status 5 has to
    // survive that analysis to be seen when the generation is entered.
    SourceOf(0).SetStatus(5);
    EXPECT_EQ(Narrow(engine_->AnalyzeWordForms(session_, Reading("sleep"))), "")
        << "no auxiliary and no target word was written";
    EXPECT_EQ(SourceOf(0).last_generation, "verbal");
    EXPECT_EQ(SourceOf(0).status_on_entry, 5) << "the verb's generation keeps the status";
    EXPECT_EQ(engine_->Error(session_), 11) << "and the engine reports it";
    EXPECT_EQ(SourceOf(0).GetStatus(), 0);

    // The engine took the status after the verb, so the noun's generation starts from 0 and there
    // is nothing to report.
    engine_->AnalyzeWordForms(session_, Reading("cat"));
    EXPECT_EQ(SourceOf(0).last_generation, "nominal");
    EXPECT_EQ(SourceOf(0).status_on_entry, 0);
    EXPECT_EQ(engine_->Error(session_), 0);
}

TEST_F(WordAnalysisTest, TheReadingGivenIsLeftAsItWas) {
    const CTransChoiceRef reading = Reading("cat");
    // The body's address is kept to show that the handle was not pointed at another body. A change
    // made in place would leave the address equal, so the root is checked as well.
    const CTransChoice* body = reading.GetBody();
    engine_->AnalyzeWordForms(session_, reading);
    EXPECT_EQ(reading.GetBody(), body);
    EXPECT_FALSE(reading.IsAttr(
        CAccessPath(), CAttrOperand(kAttrOperandRoot, 1, CAttrValue(CDynString("other")))));
}

// Counts the inflection-definition files read.
int& DefinitionLoads() {
    // The load hook captures nothing and cannot reach the fixture, so the count lives in a static
    // that SetUp has to reset for each test.
    static int loads = 0;
    return loads;
}

// Runs a real engine over a directory of its own. The tests lay out the directory and change its
// files first, then call Start, and only then open sessions.
class RunDirectoryMethodsTest : public ::testing::Test {
protected:
    void SetUp() override {
        DefinitionLoads() = 0;
        SetInflectionDefinitionsLoadHook([](const CDynString&) { ++DefinitionLoads(); });
    }
    // The hook is set outside any engine, so it is taken away here to keep it from counting loads
    // in later tests.
    void TearDown() override { SetInflectionDefinitionsLoadHook(nullptr); }

    // engine_ is null until this has run, so EnglishSession and SetSentence may only be called
    // afterwards.
    CTranslationEngine& Start() {
        engine_ = std::make_unique<CTranslationEngine>();
        engine_->Initialize(CWideString());
        return *engine_;
    }
    // A session translating English to Spanish.
    std::int32_t EnglishSession() {
        const std::int32_t session = engine_->NewSession();
        engine_->SetDirection(session, 0);
        return session;
    }
    // The tokens come from the engine's own tokenizer for the same session. The record is passed
    // empty, so word records found later were made by the engine.
    void SetSentence(std::int32_t session, const char* text) {
        engine_->SetSentence(session, engine_->TokenizeText(session, CDynString(text)),
                             CSentenceRecordRef(), CNodeRef());
    }

    ReportedMessages reports_;
    RunDirectory run_;
    // Declared last and therefore destroyed first, before the run directory it was started over.
    std::unique_ptr<CTranslationEngine> engine_;
};

TEST_F(RunDirectoryMethodsTest, OnlyTheSentenceMethodCallsTheProgressFunction) {
    run_.LayOut({{kLangEnglish, kLangSpanish}});
    CTranslationEngine& engine = Start();
    // Outlives the calls below, which count into it through the callback argument.
    int progress = 0;
    engine.SetProgressCallback(&CountProgress, &progress);
    const std::int32_t session = EnglishSession();
    std::string text;
    // Two hundred words and a verb make the sentence long enough for the progress function to be
    // called during its translation.
    for (int i = 0; i < 100; ++i) {
        text += "the cat ";
    }
    text += "sleeps.";
    // Translates the same text with the callback already set, so the zero below shows that
    // Translate does not use it.
    engine.Translate(session, CWideString(text.c_str()));
    EXPECT_EQ(engine.Error(session), 0);
    EXPECT_EQ(progress, 0);
    SetSentence(session, text.c_str());
    EXPECT_EQ(engine.TranslateSentence(session), 1);
    EXPECT_GT(progress, 0);
    CStringPairList output;
    engine.GetTranslatedSentence(session, output);
    EXPECT_EQ(std::string(output.GetFirst(0).GetStr()), "el");
    CSentenceRecordRef record;
    engine.GetSentenceRecord(session, record);
    EXPECT_GT(record.GetWordRecordCount(), 0u);
}

TEST_F(RunDirectoryMethodsTest, TheDebuggerStepsThroughTheRulesToTheEnd) {
    run_.LayOut({{kLangEnglish, kLangSpanish}});
    CTranslationEngine& engine = Start();
    const std::int32_t session = EnglishSession();
    SetSentence(session, "The cat sleeps.");
    // Unlike TranslateSentence, this answers 0 on success. The run then stands at the start of the
    // ruleset "main", before any step.
    ASSERT_EQ(engine.BeginDebugTranslation(session), 0);
    EXPECT_EQ(Narrow(engine.GetDebugText1(session)).rfind("Ruleset: main", 0), 0u)
        << Narrow(engine.GetDebugText1(session));
    EXPECT_EQ(Narrow(engine.GetDebugText2(session)), "main");
    EXPECT_FALSE(engine.GetDebugSentence(session).IsEmpty());
    engine.SetDebugBreak(session, CWideString("Inflection"));
    EXPECT_EQ(Narrow(engine.GetDebugPosition(session)), "Inflection");
    int steps = 0;
    // DebugStep answers 0 while the run goes on and 1 once it has ended. The cap makes a run that
    // never ends fail the test below instead of hanging it.
    while (engine.DebugStep(session, '2') == 0 && steps < 100000) {
        ++steps;
    }
    EXPECT_GT(steps, 1);
    EXPECT_LT(steps, 100000);
    EXPECT_EQ(Narrow(engine.GetDebugText1(session)), "Finished");
    EXPECT_EQ(engine.Error(session), 0);
    engine.EndDebugTranslation(session);
    // Ending the run drops its rule session, so a later step finds no run and answers 1 again.
    EXPECT_EQ(engine.GetSession(session)->debugger_run.GetSession(), nullptr);
    EXPECT_EQ(engine.DebugStep(session, '2'), 1);
}

TEST_F(RunDirectoryMethodsTest, ADebuggerRunOutlivesTheSessionsOpenedWhileItLasts) {
    run_.LayOut({{kLangEnglish, kLangSpanish}});
    CTranslationEngine& engine = Start();
    const std::int32_t session = EnglishSession();
    SetSentence(session, "The black cat sleeps.");
    ASSERT_EQ(engine.BeginDebugTranslation(session), 0);
    CSentenceRecordRef record;
    // Beginning the run has already filled the word records, before the first step. The count is
    // compared with the run's own further down.
    engine.GetSentenceRecord(session, record);
    ASSERT_GT(record.GetWordRecordCount(), 0u);
    // New sessions and copies of the running one, as a look-up window or
    // the breakpoint dialog makes them: the table of sessions grows and
    // moves several times.
    std::vector<std::int32_t> others;
    // Twenty copies and twenty new sessions, made in turn. The running session's entry moves as
    // the table grows, so nothing the run points at may lie at an address that moves with it.
    for (int i = 0; i < 40; ++i) {
        others.push_back(i % 2 == 0 ? engine.Duplicate(session) : engine.NewSession());
    }
    // Closing the copies must not end or empty the run of the session they were copied from.
    for (const std::int32_t other : others) {
        engine.CloseSession(other);
    }
    // Looked up afresh, since a session pointer taken before the table grew may no longer be
    // valid.
    const CRuleSession* run = engine.GetSession(session)->debugger_run.GetSession();
    ASSERT_NE(run, nullptr);
    ASSERT_NE(run->GetSentence(), nullptr);
    EXPECT_EQ(run->GetSentence()->GetWordRecordCount(), record.GetWordRecordCount());
    int steps = 0;
    // Running to the end makes the rules use the sentence after the moves, which a comparison of
    // counts alone would not do.
    while (engine.DebugStep(session, '2') == 0 && steps < 100000) {
        ++steps;
    }
    EXPECT_EQ(Narrow(engine.GetDebugText1(session)), "Finished");
    EXPECT_EQ(engine.Error(session), 0);
    engine.EndDebugTranslation(session);
}

TEST_F(RunDirectoryMethodsTest, TheRunModeOfACommandCharacter) {
    run_.LayOut({{kLangEnglish, kLangSpanish}});
    CTranslationEngine& engine = Start();
    const std::int32_t session = EnglishSession();
    SetSentence(session, "The cat sleeps.");
    // After '2', '3' and '5' the run stops again at a later point; '4' goes through to the end in
    // one step, and so does 'x'.
    const struct {
        char command;
        // Whether the first step ends the run.
        int first_step;
    } cases[] = {{'2', 0}, {'3', 0}, {'5', 0}, {'4', 1}, {'x', 1}};
    for (const auto& c : cases) {
        // The runs begun for '2', '3' and '5' are still unfinished when the next case begins. A
        // new run simply takes the place of the old one.
        ASSERT_EQ(engine.BeginDebugTranslation(session), 0) << c.command;
        EXPECT_EQ(engine.DebugStep(session, c.command), c.first_step) << c.command;
        EXPECT_EQ(engine.Error(session), 0) << c.command;
    }
    engine.EndDebugTranslation(session);
}

TEST_F(RunDirectoryMethodsTest, AWordsPhrasesGiveTheirChoicesInOrder) {
    run_.LayOut({{kLangEnglish, kLangSpanish}});
    // The dictionary alone: the rule base stays.
    run_.Remove("ESGEN.CD");
    const std::string source = run_.Dir() / "ESGEN.source.txt";
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before the dictionary command reads it.
    std::ofstream(source, std::ios::binary)
        << "source: English\ntarget: Spanish\ndescription: phrases\n"
           "cat\tNoun\t\tgato\n"
           "cat\tNoun\t\tgatera\t\t~ flap\n"
           "cat\tNoun\t\tsiesta\t\t~ nap\n"
           "sleep\tVerb\t\tdormir\n";
    const std::string dictionary = run_.Dir() / "ESGEN";
    const std::string tables = LV_RUN_DIR;
    const char* arguments[] = {source.c_str(), dictionary.c_str(), "--tables", tables.c_str()};
    // The arguments start with the source file, with no program name before them, hence a count of
    // 4.
    ASSERT_EQ(RunDictionaryCommand(4, arguments), 0);
    // Started only now, after the new dictionary has been built.
    CTranslationEngine& engine = Start();
    const std::int32_t session = EnglishSession();

    const CTransChoiceArray phrases = engine.AnalyzeWord(session, CWideString("cat"));
    // AnalyzeWord gives the phrases alone: of the three "cat" lines, the plain "gato" is left out
    // and the other two keep the order of the source file.
    ASSERT_EQ(phrases.GetCount(), 2u);
    const CAccessPath target = CAccessPath::OnSide(1);
    EXPECT_EQ(std::string(phrases.GetAt(0).GetEntry(target).GetRoot().GetStr()), "gatera");
    EXPECT_EQ(std::string(phrases.GetAt(1).GetEntry(target).GetRoot().GetStr()), "siesta");
    // "sleep" is in the dictionary but has no phrase, so it gives nothing here, while AnalyzeText
    // below finds its one reading.
    EXPECT_EQ(engine.AnalyzeWord(session, CWideString("sleep")).GetCount(), 0u);
    EXPECT_EQ(engine.AnalyzeText(session, CWideString("bleep")).GetCount(), 0u);
    EXPECT_EQ(engine.AnalyzeText(session, CWideString("sleep")).GetCount(), 1u);
    EXPECT_EQ(engine.Error(session), 0);
}

TEST_F(RunDirectoryMethodsTest, PartOfSpeechNamesAreTheCataloguesInTheInterfaceLanguage) {
    run_.LayOut({{kLangEnglish, kLangSpanish}});
    CTranslationEngine& engine = Start();
    const std::int32_t session = EnglishSession();
    for (const std::int32_t language : {9, 10}) {
        engine.SetInterfaceLang(session, language);
        const CDynStringArray names = engine.GetPofSNames(session);
        ASSERT_EQ(names.GetCount(), 21u) << language;
        // The position in the array is the part-of-speech code itself, so a missing or moved name
        // would shift the ones after it.
        for (std::uint32_t code = 0; code < names.GetCount(); ++code) {
            EXPECT_EQ(names.GetAt(code), PartOfSpeechNames(static_cast<std::int32_t>(code),
                                                           engine.GetInterfaceLang(session))
                                             .first)
                << language << " " << code;
        }
    }
    engine.SetInterfaceLang(session, 9);
    // One name is checked as a literal, since the loop compares the engine with the catalogue and
    // would not notice a change made to both.
    EXPECT_EQ(std::string(engine.GetPofSNames(session).GetAt(1).GetStr()), "Noun");
}

TEST_F(RunDirectoryMethodsTest, DefinitionsAreLoadedOncePerSourceLanguage) {
    run_.LayOut({{kLangEnglish, kLangSpanish}});
    std::filesystem::copy_file(std::string(LV_RUN_DIR) + "/English.idf",
                               run_.Dir() / "English.idf");
    CTranslationEngine& engine = Start();
    const std::int32_t english = EnglishSession();
    // Same source language but another interface language: it must share the definitions of the
    // first session, not load its own.
    const std::int32_t spanishInterface = EnglishSession();
    engine.SetInterfaceLang(spanishInterface, 10);
    EXPECT_EQ(engine.CountForms(english, 1), 1) << "the noun's one group";
    EXPECT_EQ(Narrow(engine.FormName(english, 1, 0)), "Number");
    EXPECT_EQ(engine.CountInflections(english, 1, 0), 4);
    // Groups and inflections are counted from 0, so 1 is the second of the noun's four.
    EXPECT_EQ(Narrow(engine.InflectionName(english, 1, 0, 1)), "Plural");
    EXPECT_EQ(engine.CountForms(spanishInterface, 1), 1);
    EXPECT_EQ(engine.GetInflectionDefinitions(spanishInterface),
              engine.GetInflectionDefinitions(english));
    // All the queries above, from both sessions, were served by the single load that the first
    // CountForms caused.
    EXPECT_EQ(DefinitionLoads(), 1);

    // "Spanish.idf" is missing: the failure is kept.
    const std::int32_t spanish = engine.NewSession();
    // Direction 1 has Spanish as its source language.
    engine.SetDirection(spanish, 1);
    EXPECT_EQ(engine.CountForms(spanish, 1), 0);
    EXPECT_EQ(engine.CountForms(spanish, 1), 0);
    EXPECT_EQ(Narrow(engine.FormName(spanish, 1, 0)), "");
    // The hook counts the attempt even though the file is not there. The second CountForms adds
    // none, so a missing file is not looked for on every query.
    EXPECT_EQ(DefinitionLoads(), 2);

    // A new start reads them again.
    engine.Initialize(CWideString());
    engine.SetDirection(english, 0);
    EXPECT_EQ(engine.CountForms(english, 1), 1);
    EXPECT_EQ(DefinitionLoads(), 3);
}

} // namespace
