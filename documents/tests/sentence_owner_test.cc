/*
 * Checks that a sentence owner tied to an engine session recognises abbreviations, and that its
 * answers decide where a document is cut into sentences. The fixture lays out a run directory,
 * puts a dictionary with extra words in place of the general one, and opens a session before the
 * test body runs. The test first asks the owner directly, then hands it to the sentence loop of a
 * work document.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/wide_string.h"
#include "documents/mdf_work_document.h"
#include "documents/sentence_owner.h"
#include "documents/tests/mdf_test_support.h"
#include "engine/tests/run_directory.h"
#include "engine/translation_engine.h"

namespace {

// The engine started over an English-Spanish run directory whose general
// dictionary also knows "Mr.".
class EngineSentenceOwnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        run_.LayOut({{kLangEnglish, kLangSpanish}});
        std::vector<FixtureWord> words = EnglishSpanishWords();
        words.push_back({"Mr.", "Noun", "Sr."});
        words.push_back({"Brown", "Noun", "Brown"});
        // The dictionary that was laid out goes first, so that the one built under the same name
        // holds the longer word list.
        run_.Remove("ESGEN.CDS");
        MakeDictionary(run_.Dir() / "ESGEN", kLangEnglish, kLangSpanish, words);
        engine_ = std::make_unique<CTranslationEngine>();
        engine_->Initialize(CWideString());
        session_ = engine_->NewSession();
        ASSERT_GE(session_, 0);
        ASSERT_GE(engine_->DirectionCount(), 1) << "English to Spanish";
    }

    // Members are destroyed in reverse order, so the engine goes while its run directory still
    // exists.
    ReportedMessages reports_;
    RunDirectory run_;
    std::unique_ptr<CTranslationEngine> engine_;
    std::int32_t session_ = -1;
};

TEST_F(EngineSentenceOwnerTest, TheEngineJudgesAbbreviationsOfTheSessionsSourceLanguage) {
    CEngineSentenceOwner owner(*engine_, session_);
    EXPECT_TRUE(owner.IsAbbreviation("Mr."));
    EXPECT_FALSE(owner.IsAbbreviation("Brown."));
    EXPECT_FALSE(CEngineSentenceOwner(*engine_, 99).IsAbbreviation("Mr."))
        << "a session never handed out";

    run_.Dir().Write("letter.mdf",
                     "<dx0s\"MDF file\"><da0s\"ASletter\">Mr. Brown sleeps. He dreams.");
    CMdfWorkDocument document(CDynString((run_.Dir() / "work").c_str()));
    ASSERT_TRUE(document.OpenRead(CDynString((run_.Dir() / "letter.mdf").c_str())));
    ASSERT_TRUE(document.BeginRead());
    ASSERT_TRUE(document.ReadHeaderCodes());
    std::vector<std::string> sentences;
    CDynString sentence;
    while (document.NextSentence(&owner, sentence)) {
        sentences.push_back(Text(sentence));
    }
    // The period of "Mr." ends no sentence, the one after "sleeps" does, and the space behind it
    // stays with the sentence it closes.
    EXPECT_EQ(sentences, (std::vector<std::string>{"Mr. Brown sleeps. ", "He dreams."}));
}

} // namespace
