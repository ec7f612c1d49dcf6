/*
 * Checks how an analyzer decides whether a word is a base form and which headword it offers for an
 * unknown one. The fixture fills one in-memory dictionary twice over: with entries and inflected
 * forms for the look-up, and with a sorted key list that the neighbour calls step through. The
 * analyzer is made last, asked through its public calls, and its body's status tells a failure
 * from a plain "no".
 */
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "dictionary/dictionary_list.h"
#include "dictionary/table_status.h"
#include "morphology/tests/analyzer_fixture.h"
#include "morphology/word_analyzer_body.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The member of the tests, which also steps through its headword keys.
class SteppingDictionary : public AnalyzerDictionary {
public:
    SteppingDictionary() : AnalyzerDictionary(kLangEnglish, kLangSpanish) {}

    // A headword key, or with `headword` clear a key of the form index.
    void AddKey(const char* text, bool headword = true) {
        keys_[Text(MakeEntryKey(text, kLangEnglish))] = headword;
    }

    // Gives the key strictly after `word`: upper_bound passes over an equal key, so among dog, go
    // and want the word "go" is answered with "want". Past the last key the answer is empty and
    // `*isHeadword` stays unwritten.
    CDynString NextHeadword(CDynString word, std::uint8_t* isHeadword) override {
        const auto next = keys_.upper_bound(Text(word));
        return next == keys_.end() ? CDynString() : Answer(*next, isHeadword);
    }
    // Gives the key strictly before `word`: lower_bound stops at the first key not less than it,
    // so "go" is answered with "dog". The test against begin() keeps std::prev from stepping off
    // the map.
    CDynString PreviousHeadword(CDynString word, std::uint8_t* isHeadword) override {
        const auto at = keys_.lower_bound(Text(word));
        return at == keys_.begin() ? CDynString() : Answer(*std::prev(at), isHeadword);
    }

private:
    static CDynString Answer(const std::pair<const std::string, bool>& key,
                             std::uint8_t* isHeadword) {
        *isHeadword = key.second ? 1 : 0;
        return CDynString(key.first.c_str());
    }

    std::map<std::string, bool> keys_;
};

class BaseFormsTest : public AnalyzerFixture {
protected:
    void SetUp() override {
        AnalyzerFixture::SetUp();
        Build(EnglishAnalysisSource(), kLangEnglish);
        dictionaries_ = std::make_unique<CDictionaryList>(kLangEnglish, kLangSpanish);
        stepping_ = new SteppingDictionary;
        ASSERT_TRUE(dictionaries_->Add(stepping_, CDynString("MEMBER.CDS"), 0));
        // Set before the first form is added, since forms go in through `member_`; `stepping_`
        // names the same object but keeps the type that has AddKey.
        member_ = stepping_;
        Headword("go", kPosVerb);
        Headword("dog", kPosNoun);
        Headword("want", kPosVerb);
        // The form index as storing the entries through the analyzer fills
        // it.
        member_->AddForm("goes", "go", 1, 2);
        member_->AddForm("went", "go", 1, 3);
        member_->AddForm("dogs", "dog", 1, 2);
        analyzer_ = Make();
        ASSERT_EQ(Body(analyzer_).GetStatus(), 0);
    }

    void Headword(const char* root, std::uint8_t partOfSpeech) {
        AddEntry(root, partOfSpeech);
        stepping_->AddKey(root);
    }

    CWordAnalyzer analyzer_;
    SteppingDictionary* stepping_ = nullptr;
};

// "wants" is refused although "want" is a headword: a regular ending is not enough without an
// entry in the form index. Case is ignored, but the accent in "gó" is not.
TEST_F(BaseFormsTest, HeadwordsInAnyCaseAndConfirmedFormsAreBaseForms) {
    const struct {
        const char* word;
        bool base;
    } cases[] = {
        {"go", true},    {"Go", true},  {"GOES", true},   {"went", true},   {"dogs", true},
        {"goez", false}, {"gó", false}, {"wants", false}, {"dog's", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(analyzer_.IsBaseForm(CDynString(c.word)), c.base);
        EXPECT_EQ(Body(analyzer_).GetStatus(), 0);
    }
}

// For an unknown word the neighbour before it wins: "goez" lies between go and want and gives
// "go". "cat" has nothing before it, so "dog" after it is taken.
TEST_F(BaseFormsTest, ABaseFormIsTheWordOrTheNearestHeadwordBeforeOrAfterIt) {
    const struct {
        const char* word;
        const char* base;
        const char* before;
        const char* after;
    } cases[] = {
        // Exact order puts "go" before "Go".
        {"Go", "Go", "go", "want"},
        // Only the word itself under its key: the neighbours answer.
        {"go", "go", "dog", "want"},
        {"goez", "go", "go", "want"},
        {"cat", "dog", "", "dog"},
        {"zoo", "want", "want", ""},
        {"dogz", "dog", "dog", "go"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(Text(analyzer_.BaseForm(CDynString(c.word))), c.base);
        EXPECT_EQ(Text(analyzer_.DeriveBaseForm2(CDynString(c.word))), c.before);
        EXPECT_EQ(Text(analyzer_.DeriveBaseForm1(CDynString(c.word))), c.after);
    }
}

// The keys now run dog, go, goes, want, went. A form key is answered with the form itself, so
// "goez" gives "goes", not "go". "wel" lies between want and went, and BaseForm again takes the
// earlier one.
TEST_F(BaseFormsTest, ANeighbouringFormKeyGivesTheFormsItConfirms) {
    stepping_->AddKey("goes", false);
    stepping_->AddKey("went", false);
    EXPECT_EQ(Text(analyzer_.DeriveBaseForm2(CDynString("goez"))), "goes");
    EXPECT_EQ(Text(analyzer_.DeriveBaseForm1(CDynString("wel"))), "went");
    EXPECT_EQ(Text(analyzer_.BaseForm(CDynString("wel"))), "want");
}

// The neighbour calls of SteppingDictionary ignore the failure set here, yet "goez" gets no
// answer: a read error must not end in a guess.
TEST_F(BaseFormsTest, ADictionaryFailureEndsTheQuestionWithItsStatus) {
    stepping_->Fail(TBL_READ_ERROR);
    EXPECT_FALSE(analyzer_.IsBaseForm(CDynString("go")));
    EXPECT_EQ(Body(analyzer_).GetStatus(), TBL_READ_ERROR);
    EXPECT_EQ(Text(analyzer_.BaseForm(CDynString("goez"))), "");
    EXPECT_EQ(Body(analyzer_).GetStatus(), TBL_READ_ERROR);
}

TEST_F(BaseFormsTest, WithoutDictionariesOrBodyNothingIsABaseForm) {
    const CWordAnalyzer empty;
    EXPECT_FALSE(empty.IsBaseForm(CDynString("go")));
    EXPECT_EQ(Text(empty.BaseForm(CDynString("go"))), "");
    EXPECT_EQ(Text(empty.DeriveBaseForm1(CDynString("go"))), "");
    EXPECT_EQ(Text(empty.DeriveBaseForm2(CDynString("go"))), "");

    const CWordAnalyzer alone = MakeWordAnalyzer(&table_file_, kLangEnglish, kLangSpanish, nullptr);
    // Seven is only a marker: a question that set the status, even to 0, would wipe it out.
    Body(alone).SetStatus(7);
    EXPECT_FALSE(alone.IsBaseForm(CDynString("go")));
    EXPECT_EQ(Body(alone).GetStatus(), 7) << "left alone without a dictionary list";
    EXPECT_EQ(Text(alone.BaseForm(CDynString("go"))), "");
    EXPECT_EQ(Text(alone.DeriveBaseForm1(CDynString("go"))), "");
    EXPECT_EQ(Text(alone.DeriveBaseForm2(CDynString("go"))), "");
    EXPECT_EQ(Body(alone).GetStatus(), 7) << "left alone by every question";

    CDictionaryList none(kLangEnglish, kLangSpanish);
    const CWordAnalyzer over = MakeWordAnalyzer(&table_file_, kLangEnglish, kLangSpanish, &none);
    EXPECT_FALSE(over.IsBaseForm(CDynString("go")));
    EXPECT_EQ(Text(over.BaseForm(CDynString("go"))), "");
    EXPECT_EQ(Body(over).GetStatus(), 0);
}

} // namespace
