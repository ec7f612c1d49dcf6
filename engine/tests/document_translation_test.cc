/*
 * Runs documents through the engine's stepwise translation and checks each step's answer, the
 * session's error and the file that is written. After TransDocStart, the first TransDocContinue
 * converts the source, one more follows for each sentence, and the last writes the target. Answers
 * from 10 to 90 are progress and 100 is the end; after that, or after a failure or an abort, a
 * further step answers 7501. A stand-alone table test at the end settles which sentences have text
 * worth sending to the translator.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "documents/selector_conversion.h"
#include "documents/tests/conversion_test_support.h"
#include "engine/tests/run_directory.h"
#include "engine/translation_document.h"
#include "engine/translation_engine.h"

namespace {

const std::pair<std::int32_t, std::int32_t> kEnglishSpanish{kLangEnglish, kLangSpanish};

// A translator whose every sentence fails with a status.
class FailingTranslator : public CSentenceTranslatorBase {
public:
    // Leaves the output list as it was, so the status is the only sign of the failure. The counter
    // tells a sentence that failed from one that was never sent.
    void TranslateSentence(CEngineSession*, const CStringPairList&, CStringPairList&,
                           CSentenceRecordRef&, const CNodeRef&, const COptionSettings&,
                           TranslationProgressFn, void*) override {
        ++calls;
        SetStatus(1);
    }

    int calls = 0;
};

// An engine started over the English-Spanish run directory, whose program
// directory holds the test selector; documents lie in `files_`.
class DocumentTranslationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("TEMP", temp_.Path().c_str(), 1);
        run_.LayOut({kEnglishSpanish});
        // The selector has to lie in the run directory before a document is started: it converts
        // the source in the first step and writes the target in the last.
        std::filesystem::copy_file(kTestSelector + "/libfltsel32.so",
                                   run_.Dir() / "libfltsel32.so");
        engine_.Initialize(CWideString());
        session_ = engine_.NewSession();
    }

    // Both names are taken relative to `files_`, and the engine gets full paths.
    std::int32_t Start(const std::string& source, const std::string& target) {
        return engine_.TransDocStart(session_, CWideString((files_ / source).c_str()),
                                     CWideString((files_ / target).c_str()));
    }
    // The answers of TransDocContinue up to and with the first that is no
    // progress number below 100.
    std::vector<std::int32_t> RunToEnd() {
        std::vector<std::int32_t> answers;
        for (;;) {
            answers.push_back(engine_.TransDocContinue(session_));
            // Below 10 catches -1, and from 100 up catches both the finished run and codes such as
            // 7501. The limit on the size ends the loop after 101 answers if a run should never
            // finish.
            if (answers.back() < 10 || answers.back() >= 100 || answers.size() > 100) {
                return answers;
            }
        }
    }
    std::string Target(const std::string& name) const { return FileContents(files_ / name); }

    // Declared first and so destroyed last, after the engine and the directories.
    EnvironmentGuard environment_{"TEMP"};
    TempDirectory temp_;
    TempDirectory files_;
    RunDirectory run_;
    CTranslationEngine engine_;
    std::int32_t session_ = -1;
};

TEST_F(DocumentTranslationTest, EverySentenceIsTranslatedAndWritten) {
    files_.Write("in.txt", "The cat sleeps.\nSmith sleeps.\nThe cat sleeps.\n");
    EXPECT_EQ(Start("in.txt", "out.txt"), 0);
    // Three sentences take five steps: 10 for the conversion, then 10, 36 and 90 for the
    // sentences, and 100 once the target is written.
    EXPECT_EQ(RunToEnd(), (std::vector<std::int32_t>{10, 10, 36, 90, 100}));
    // The first sentence is translated too.
    EXPECT_EQ(Target("out.txt"), "El gato duerme.\nSmith duerme.\nEl gato duerme.\n");
    EXPECT_EQ(engine_.Error(session_), 0);
    // The finished run is gone, so one more step finds nothing to do, and here the answer also
    // becomes the session's error.
    EXPECT_EQ(engine_.TransDocContinue(session_), 7501);
    EXPECT_EQ(engine_.Error(session_), 7501);
}

TEST_F(DocumentTranslationTest, UnfoundWordsTakeTheSessionsMarker) {
    files_.Write("in.txt", "The cat bleeps.\n");
    // The two characters of the marker are put on either side of the unknown word, which is itself
    // kept.
    engine_.GetSession(session_)->option_settings.SetChoiceByName("Unfound Word Marker", "[]");
    Start("in.txt", "out.txt");
    EXPECT_EQ(RunToEnd().back(), 100);
    EXPECT_EQ(Target("out.txt"), "El gato [bleeps].\n");
}

TEST_F(DocumentTranslationTest, SentencesWithoutVisibleTextAreNotTranslated) {
    FailingTranslator translator;
    engine_.GetSession(session_)->direction.translator = &translator;
    files_.Write("in.txt", "\n  \n\t\n");
    Start("in.txt", "out.txt");
    // Blank lines still count as sentences of the document, so the progress is the same as for
    // three translated ones.
    EXPECT_EQ(RunToEnd(), (std::vector<std::int32_t>{10, 10, 36, 90, 100}));
    // If a blank line did reach this translator, the counter would move and the session would be
    // left with error 11.
    EXPECT_EQ(translator.calls, 0);
    EXPECT_EQ(Target("out.txt"), "\n  \n\t\n");
    EXPECT_EQ(engine_.Error(session_), 0);
}

TEST_F(DocumentTranslationTest, AFailedSentenceKeepsItsTextAndLeavesError11) {
    FailingTranslator translator;
    engine_.GetSession(session_)->direction.translator = &translator;
    files_.Write("in.txt", "The cat sleeps.\nSmith sleeps.\n");
    Start("in.txt", "out.txt");
    EXPECT_EQ(engine_.TransDocContinue(session_), 10);
    // The first step only converted the source. This one tries the first sentence, and its failure
    // is still answered as progress.
    EXPECT_EQ(engine_.TransDocContinue(session_), 10);
    EXPECT_EQ(engine_.Error(session_), 11) << "a step without a document error keeps the 11";
    EXPECT_EQ(engine_.TransDocContinue(session_), 90);
    EXPECT_EQ(engine_.Error(session_), 11);
    // A failed sentence does not end the run: the second one is tried as well, and the target is
    // written with the source text in both places.
    EXPECT_EQ(engine_.TransDocContinue(session_), 100);
    EXPECT_EQ(translator.calls, 2);
    EXPECT_EQ(Target("out.txt"), "The cat sleeps.\nSmith sleeps.\n");
}

TEST_F(DocumentTranslationTest, AbortAndNoRunAnswer7501) {
    EXPECT_EQ(engine_.TransDocAbort(session_), 7501);
    EXPECT_EQ(engine_.Error(session_), 0) << "an abort without a run sets no error";
    EXPECT_EQ(engine_.TransDocContinue(session_), 7501);
    EXPECT_EQ(engine_.Error(session_), 7501);

    files_.Write("in.txt", "The cat sleeps.\nSmith sleeps.\n");
    Start("in.txt", "out.txt");
    EXPECT_EQ(engine_.TransDocContinue(session_), 10);
    EXPECT_EQ(engine_.TransDocContinue(session_), 10);
    EXPECT_EQ(engine_.TransDocAbort(session_), 0);
    // The abort lets go of the document. The target file is made only in the last step, so at this
    // point there is none to remove.
    EXPECT_EQ(engine_.GetSession(session_)->document_translation.document, nullptr);
    EXPECT_EQ(engine_.TransDocContinue(session_), 7501);
    EXPECT_FALSE(std::filesystem::exists(files_ / "out.txt"));
}

// A document error found in a step is the answer, unless it is a number
// of the progress: then the answer is -1 and the error holds the code.
TEST_F(DocumentTranslationTest, AStepsErrorIsNeverTakenForProgress) {
    files_.Write("in.txt", "The cat sleeps.\nSmith sleeps.\nThe cat sleeps.\n");
    const struct {
        std::int32_t error;
        std::int32_t answer;
    } cases[] = {
        {kDocumentNoSentence, kDocumentNoSentence},
        {kDocumentSourceTooLong, -1},
        {kDocumentTranslationTooLong, -1},
        {kDocumentEngineFilterFailed, -1},
    };
    for (const auto& c : cases) {
        Start("in.txt", "out.txt");
        ASSERT_EQ(engine_.TransDocContinue(session_), 10);
        // The error is planted between two steps, which spares the test a document that would
        // cause it; the next step finds it.
        engine_.GetSession(session_)->document_translation.document->SetError(c.error);
        EXPECT_EQ(engine_.TransDocContinue(session_), c.answer) << c.error;
        // Read before the next step, which replaces the error with 7501.
        EXPECT_EQ(engine_.Error(session_), c.error);
        EXPECT_EQ(engine_.TransDocContinue(session_), 7501) << "the run was abandoned";
    }
    EXPECT_FALSE(std::filesystem::exists(files_ / "out.txt"));
}

TEST_F(DocumentTranslationTest, ASecondStartRestartsWithTheNewNames) {
    files_.Write("first.txt", "The cat sleeps.\nThe cat sleeps.\n");
    files_.Write("second.txt", "Smith sleeps.\n");
    Start("first.txt", "first.out");
    EXPECT_EQ(engine_.TransDocContinue(session_), 10);
    EXPECT_EQ(engine_.TransDocContinue(session_), 10);
    // No abort is needed before a second start. The first run is dropped with one of its sentences
    // done, and its target is never written.
    EXPECT_EQ(Start("second.txt", "second.out"), 0);
    // A single sentence gives 10, 90, 100, so nothing of the first document is left in the count.
    EXPECT_EQ(RunToEnd(), (std::vector<std::int32_t>{10, 90, 100}));
    EXPECT_EQ(Target("second.out"), "Smith duerme.\n");
    EXPECT_FALSE(std::filesystem::exists(files_ / "first.out"));
}

TEST_F(DocumentTranslationTest, ASourceThatCannotBeConvertedEndsTheRun) {
    Start("missing.txt", "out.txt");
    EXPECT_EQ(engine_.TransDocContinue(session_), -1);
    EXPECT_EQ(engine_.Error(session_), 513) << "the selector's answer";
    // State 0 is that of a session without a run, which is why the next step answers 7501.
    EXPECT_EQ(engine_.GetSession(session_)->document_translation.state, 0);
    EXPECT_EQ(engine_.TransDocContinue(session_), 7501);
    EXPECT_FALSE(std::filesystem::exists(files_ / "out.txt"));
}

TEST_F(DocumentTranslationTest, AFailedWriteLeavesNoFileAndTheOldTarget) {
    files_.Write("in.txt", "The cat sleeps.\n");
    // An empty target name does no harm to the conversion or to the sentence; it is found only in
    // the last step, when the file is to be written.
    engine_.TransDocStart(session_, CWideString((files_ / "in.txt").c_str()), CWideString());
    EXPECT_EQ(RunToEnd(), (std::vector<std::int32_t>{10, 90, -1}));
    EXPECT_EQ(engine_.Error(session_), kDocumentWriteFailed);
    EXPECT_EQ(engine_.TransDocContinue(session_), 7501);

    files_.Write("out.txt", "the old target\n");
    Start("in.txt", "out.txt");
    EXPECT_EQ(engine_.TransDocContinue(session_), 10);
    EXPECT_EQ(engine_.TransDocContinue(session_), 90);
    // The selector is gone when the translation is to be written.
    run_.Remove("libfltsel32.so");
    // The selector is looked up again for the writing, so its earlier use in the conversion does
    // not help here.
    EXPECT_EQ(engine_.TransDocContinue(session_), -1);
    EXPECT_EQ(engine_.Error(session_), kSelectorNotLoaded);
    EXPECT_EQ(Target("out.txt"), "the old target\n");
    // The listing shows that the failed write left no half-made file beside the old target.
    EXPECT_EQ(DirectoryEntries(files_.Path()), (std::vector<std::string>{"in.txt", "out.txt"}));
}

// A name with a character that the engine's text lacks would name another
// file once narrowed ("\u20AC" would become "."): the run fails before a
// file is touched.
TEST_F(DocumentTranslationTest, NamesTheEngineCannotHoldAreRefused) {
    files_.Write("in.txt", "The cat sleeps.\n");
    // This is the file that the narrowed name would hit. It exists so that an engine that narrowed
    // the name would find a source and go on, and the test would notice.
    files_.Write("..txt", "The cat sleeps.\n");
    const CWideString euro(
        (u"" + std::u16string(files_.Path().begin(), files_.Path().end()) + u"/\u20AC.txt")
            .c_str());
    const CWideString source((files_ / "in.txt").c_str());
    EXPECT_EQ(engine_.TransDocStart(session_, euro, CWideString((files_ / "out.txt").c_str())), 0);
    EXPECT_EQ(engine_.TransDocContinue(session_), -1);
    EXPECT_EQ(engine_.Error(session_), kDocumentImportFailed);
    EXPECT_EQ(engine_.TransDocStart(session_, source, euro), 0);
    // Here the source is good and only the target's name cannot be held. The run still ends in its
    // first step, unlike the run with an empty target name.
    EXPECT_EQ(engine_.TransDocContinue(session_), -1);
    EXPECT_EQ(engine_.Error(session_), kDocumentWriteFailed);
    EXPECT_EQ(engine_.TransDocContinue(session_), 7501);
    EXPECT_EQ(DirectoryEntries(files_.Path()), (std::vector<std::string>{"..txt", "in.txt"}));
}

TEST_F(DocumentTranslationTest, BadSessionsAndACorruptState) {
    // -1 and the session count lie just outside the valid numbers. Such calls answer -1 and leave
    // the error of the open session at 0.
    for (const std::int32_t bad : {-1, engine_.GetSessionCount()}) {
        EXPECT_EQ(engine_.TransDocStart(bad, CWideString("a"), CWideString("b")), -1);
        EXPECT_EQ(engine_.TransDocContinue(bad), -1);
        EXPECT_EQ(engine_.TransDocAbort(bad), -1);
    }
    EXPECT_EQ(engine_.Error(session_), 0);
    // The state is set by hand to a number that no step handles, which gives -1 with an error of
    // its own instead of 7501.
    engine_.GetSession(session_)->document_translation.state = 4;
    EXPECT_EQ(engine_.TransDocContinue(session_), -1);
    EXPECT_EQ(engine_.Error(session_), 7500);
}

// Opening sessions grows the engine's table of sessions; a run under way
// goes on.
TEST_F(DocumentTranslationTest, ARunOutlivesTheGrowthOfTheSessionTable) {
    files_.Write("in.txt", "The cat sleeps.\nSmith sleeps.\n");
    Start("in.txt", "out.txt");
    EXPECT_EQ(engine_.TransDocContinue(session_), 10);
    const std::int32_t capacity = engine_.GetSessionCapacity();
    // Sessions are opened until the capacity changes, so the table has grown at least once in the
    // middle of the run. The assertion ends the loop if a session cannot be opened.
    while (engine_.GetSessionCapacity() == capacity) {
        ASSERT_GE(engine_.NewSession(), 0);
    }
    // The conversion was done before the growth, so the two sentences and the writing remain: 10,
    // 90, 100.
    EXPECT_EQ(RunToEnd(), (std::vector<std::int32_t>{10, 90, 100}));
    EXPECT_EQ(Target("out.txt"), "El gato duerme.\nSmith duerme.\n");
}

TEST(HasVisibleTextTest, OnlyBlanksTabsAndCodesAreInvisible) {
    // A code runs from its opening bracket to the closing one, or to the end of the text if it is
    // never closed. So "<an unclosed code" shows nothing, while the words before "<code" do count.
    // A carriage return counts as visible, and the last string is a backslash and three digits,
    // taken as plain text.
    const struct {
        const char* text;
        bool visible;
    } cases[] = {
        {"", false},
        {" \t ", false},
        {"<pa1n1024>", false},
        {"<pa1n1024> \t<cz1l1> ", false},
        {"<pa1n1024> an unclosed <code", true},
        {"<an unclosed code", false},
        {"x", true},
        {"<pa1n1024>.", true},
        {"\r", true},
        {"\\060", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CDocTranslationState::HasVisibleText(CDynString(c.text)), c.visible) << c.text;
    }
}

} // namespace
