/*
 * Checks how a written word is split into known parts and how the result is recorded. A split
 * leaves the compound itself as entry 0, the readings of its parts after it, and one group of
 * byte-sized numbers per part that ties a stretch of the word to a stretch of the translation and
 * to its readings. Most tests call the splitter directly through a helper that prepares the
 * first-part limit and an empty word; a few go through the look-up, which moves that limit itself.
 * German is the default language, and tests that switch add their entries afterwards.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "model/attr_values.h"
#include "morphology/compound_splitting.h"
#include "morphology/tests/analyzer_fixture.h"
#include "morphology/word_readings.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// A group as "start/length translation-start/translation-length
// first-reading/readings".
std::string GroupText(const CWordRef& word, std::uint32_t group) {
    const CIntPair record = word.GetPair(group);
    std::string shown;
    // All eight bytes are shown in pairs, so a fourth pair follows the three named above; in the
    // expected texts it starts with the number of the group, counted from 1.
    for (std::uint32_t b = 0; b < 8; b += 2) {
        shown += (b == 0 ? "" : " ") + std::to_string(GroupByte(record, b)) + "/" +
                 std::to_string(GroupByte(record, b + 1));
    }
    return shown;
}

std::vector<std::string> Groups(const CWordRef& word) {
    std::vector<std::string> groups;
    for (std::uint32_t g = 0; g < word.GetPairCount(); ++g) {
        groups.push_back(GroupText(word, g));
    }
    return groups;
}

class CompoundSplittingTest : public AnalyzerFixture {
protected:
    // Languages and tables have to be in place before Make, which builds the analyzer from them.
    // English is paired with Spanish because the two languages must differ; the others are paired
    // with English.
    void UseLanguage(std::int32_t language) {
        UseLanguages(language, language == kLangEnglish ? kLangSpanish : kLangEnglish);
        Build({"language " + Text(GetLanguageFileStem(language))}, language);
        analyzer_ = Make();
        ASSERT_EQ(Body(analyzer_).GetStatus(), 0);
    }
    void SetUp() override {
        AnalyzerFixture::SetUp();
        UseLanguage(kLangGerman);
        AddEntry("Haus", kPosNoun, 0, "casa");
        AddEntry("Tür", kPosNoun, 0, "puerta");
        AddEntry("Arbeit", kPosNoun, 0, "trabajo");
        AddEntry("Amt", kPosNoun, 0, "oficina");
    }
    // SplitCompound of `text` with the first-part limit at the length of
    // its key, as the look-up starts it.
    bool Split(const char* text) {
        CWordAnalyzerBody& body = Body(analyzer_);
        CLangString written(CDynString(text), language_);
        body.SetFirstPartLimit(MakeEntryKey(written.GetText(), language_).GetLength());
        // A new word for each split, so that entries and groups of an earlier one cannot pass for
        // results of this one. It stays in the fixture for the tests to read.
        word_ = CAnalyzedWordRef(language_, other_language_);
        return body.SplitCompound(written, word_);
    }
    void AddSuffix(const char* root, std::uint32_t features) {
        CEntryHandle entry(root, kPosSuffix, 0, CAttrValues(),
                           CFeatureBits::CFeatureBitsOf(features), "", CDynString(), CDynString());
        // The mark goes on before Add, so that the dictionary receives the finished suffix entry.
        entry.AttrSpecsRef().Parse(CDynString("+Suffix"));
        member_->Add(entry);
    }

    CWordAnalyzer analyzer_;
    CAnalyzedWordRef word_;
};

// In "Haustür" Haus covers letters 0 to 3 and Tür starts at 4 with 3 letters. In "casa-puerta" the
// hyphen takes place 4, so puerta starts at 5 with 6 letters; the closing '*' belongs to no group.
// Readings start at 1 because entry 0 is the compound. A linking letter shifts only the place in
// the word: Amt starts at 7, after the "s" at 6.
TEST_F(CompoundSplittingTest, GermanWordsSplitIntoTheirParts) {
    const struct {
        const char* word;
        const char* roots;
        const char* translation;
        std::vector<std::string> groups;
    } cases[] = {
        {"Haustür", "Haustür Haus Tür", "casa-puerta*", {"0/4 0/4 1/1 1/0", "4/3 5/6 2/1 2/0"}},
        // The linking "s" belongs to no group: Amt starts after it.
        {"Arbeitsamt",
         "Arbeitsamt Arbeit Amt",
         "trabajo-oficina*",
         {"0/6 0/7 1/1 1/0", "7/3 8/7 2/1 2/0"}},
        // Digits are a part of their own.
        {"1998haus", "1998haus 1998 Haus", "1998-casa*", {"0/4 0/4 1/1 1/0", "4/4 5/4 2/1 2/0"}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Split(c.word)) << c.word;
        EXPECT_EQ(Roots(word_), c.roots) << c.word;
        EXPECT_EQ(Text(word_.GetEntryAltText(0)), c.translation) << c.word;
        EXPECT_EQ(word_.GetEntryPartOfSpeech(0, true), kPosNoun) << c.word;
        EXPECT_EQ(Groups(word_), c.groups) << c.word;
        EXPECT_EQ(Text(word_.GetAnalysedRoot()), c.word) << "the compound is the current entry";
        EXPECT_EQ(Text(word_.GetExtText()), c.word);
    }
}

// A refusal leaves the word without entries and the status at 0, which sets it apart from a
// dictionary failure.
TEST_F(CompoundSplittingTest, WordsThatAreNoCompounds) {
    const struct {
        const char* word;
        const char* why;
    } cases[] = {
        {"Haus", "a headword found whole"},
        {"Hausabcd", "an unknown remainder"},
        {"Hausee", "a remainder of 'e' and one letter"},
        {"Hausxyz", "a short remainder without a vowel"},
        {"Haus Tür", "a blank"},
        {"1998", "digits only"},
        {"Hausnntür", "at most one linking letter"},
        {"nhaustür", "no linking letter before the first part"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Split(c.word)) << c.why;
        EXPECT_EQ(word_.GetEntryCount(), 0u) << c.why;
        EXPECT_EQ(Body(analyzer_).GetStatus(), 0) << c.why;
    }
    // A word ending in '*' is not touched.
    word_ = CAnalyzedWordRef(language_, other_language_);
    // An entry put in beforehand shows that the splitter returns before it clears or fills the
    // word.
    word_.AddEntryFromText(CDynString("kept"));
    CLangString starred(CDynString("Haustür*"), language_);
    EXPECT_FALSE(Body(analyzer_).SplitCompound(starred, word_));
    EXPECT_EQ(Roots(word_), "kept");
}

// Both ways of splitting are tried, the German one and the one at hyphens only. The hyphen in
// "Haus-tür" makes sure that English, too, has parts to ask the dictionary for.
TEST_F(CompoundSplittingTest, ADictionaryFailureIsNoUnsplitWord) {
    for (const std::int32_t language : {kLangGerman, kLangEnglish}) {
        UseLanguage(language);
        AddEntry("Haus", kPosNoun, 0, "casa");
        member_->Fail(17);
        Body(analyzer_).SetStatus(0);
        EXPECT_FALSE(Split("Haus-tür")) << language;
        EXPECT_EQ(Body(analyzer_).GetStatus(), 17) << language;
        EXPECT_EQ(word_.GetEntryCount(), 0u) << language;
    }
}

TEST_F(CompoundSplittingTest, AGroupThatCannotBeStoredEndsTheSplitWithOutOfMemory) {
    // The steps of Split are written out here because Split would replace the word, and with it
    // the group list that is made to refuse.
    CWordAnalyzerBody& body = Body(analyzer_);
    CLangString written(CDynString("Haustür"), language_);
    body.SetFirstPartLimit(MakeEntryKey(written.GetText(), language_).GetLength());
    word_ = CAnalyzedWordRef(language_, other_language_);
    // The word's group list has run out of memory once and keeps refusing.
    FailNextHeapAllocations(1);
    word_.AddPair(0, 0);
    // The heap works again before the split starts, so the out-of-memory status can only come from
    // the refusing group list.
    FailNextHeapAllocations(0);
    EXPECT_FALSE(body.SplitCompound(written, word_));
    EXPECT_EQ(body.GetStatus(), kStatusOutOfMemory);
    EXPECT_EQ(word_.GetEntryCount(), 0u);
}

// In "Hausn-Tür" the "n" at 4 and the hyphen at 5 are both skipped, so Tür starts at 6. The
// translation is put together from the parts alone and keeps puerta at 5 in both words.
TEST_F(CompoundSplittingTest, ALinkingLetterAndAHyphenAfterItAreDropped) {
    ASSERT_TRUE(Split("Hausetür"));
    EXPECT_EQ(Groups(word_), (std::vector<std::string>{"0/4 0/4 1/1 1/0", "5/3 5/6 2/1 2/0"}));
    ASSERT_TRUE(Split("Hausn-Tür"));
    EXPECT_EQ(Groups(word_), (std::vector<std::string>{"0/4 0/4 1/1 1/0", "6/3 5/6 2/1 2/0"}));
}

TEST_F(CompoundSplittingTest, TheLookUpLowersTheFirstPartLimitUntilACompoundIsFound) {
    // The longest first part, Haust, leaves "ür"; the next try takes Haus.
    AddEntry("Haust", kPosNoun, 0, "xx");
    EXPECT_TRUE(analyzer_.IsKnownWord(CDynString("Haustür"), 0, 0));
    const CAnalyzedWordRef& found = Body(analyzer_).GetPrototypeWord();
    // The reading selection keeps the parts' readings, group by group.
    EXPECT_EQ(Roots(found), "Haus Tür");
    EXPECT_EQ(found.GetPairCount(), 2u);
    EXPECT_FALSE(analyzer_.IsKnownWord(CDynString("Hauszzz"), 0, 0));
    // The limit is back at 0 after a look-up that found nothing, so no leftover of the search
    // reaches the next word.
    EXPECT_EQ(Body(analyzer_).GetFirstPartLimit(), 0u);
    EXPECT_EQ(Body(analyzer_).GetStatus(), 0);
}

TEST_F(CompoundSplittingTest, ALongWordIsNotSplitBeyondWhatTheGroupBytesHold) {
    std::string word;
    // Gives 300 letters, more than one byte can count.
    for (int i = 0; i < 75; ++i) {
        word += "Haus";
    }
    EXPECT_FALSE(Split(word.c_str()));
    EXPECT_EQ(word_.GetEntryCount(), 0u);
    EXPECT_EQ(word_.GetPairCount(), 0u);
    EXPECT_EQ(Body(analyzer_).GetStatus(), 0);
    EXPECT_FALSE(analyzer_.IsKnownWord(CDynString(word.c_str()), 0, 0));

    // The translation "casa-casa-..." reaches byte 255 first: 52 parts fit,
    // 53 do not.
    word.resize(53 * 4);
    EXPECT_FALSE(Split(word.c_str()));
    word.resize(52 * 4);
    ASSERT_TRUE(Split(word.c_str()));
    EXPECT_EQ(word_.GetPairCount(), 52u);
    // Each part adds 5 places to the translation, four letters and a hyphen, so part 52 starts at
    // 51 * 5 = 255, the largest value a byte holds. Part 53 would start at 260, although its place
    // in the word, 208, would still fit.
    EXPECT_EQ(GroupText(word_, 51), "204/4 255/4 52/1 52/0");
}

// The suffix's features decide first: 2 makes a noun, 8 an adjective. Without them the first
// letter decides, so "Kindheit" becomes a noun and "kindheit" an adjective.
TEST_F(CompoundSplittingTest, ASuffixGivesTheCompoundItsPartOfSpeech) {
    const struct {
        const char* word;
        std::uint32_t suffixFeatures;
        std::uint8_t partOfSpeech;
        std::uint32_t features;
    } cases[] = {
        {"Kindheit", 2, kPosNoun, 0x1000},
        {"Kindheit", 8, kPosAdjective, 0},
        {"Kindheit", 0, kPosNoun, 0x800},
        {"kindheit", 0, kPosAdjective, 0},
    };
    for (const auto& c : cases) {
        // Emptied for each case, as otherwise the suffix entries of earlier cases would still
        // answer with their own features.
        member_->Clear();
        AddEntry("Kind", kPosNoun, 0, "niño");
        AddSuffix("heit", c.suffixFeatures);
        ASSERT_TRUE(Split(c.word)) << c.word << " " << c.suffixFeatures;
        EXPECT_EQ(word_.GetEntryPartOfSpeech(0, true), c.partOfSpeech) << c.suffixFeatures;
        EXPECT_EQ(word_.GetEntryFeatures(0).GetMask(), c.features) << c.suffixFeatures;
        EXPECT_EQ(word_.GetEntryAttributes(0).GetAt(0), 0xFF);
    }
}

// One part with a part of speech is enough: "anti" is unknown and stands for itself, while
// "anti-xyz" has no known part at all. "warfare" starts with a known word but has no hyphen to
// split at.
TEST_F(CompoundSplittingTest, OtherLanguagesSplitAtHyphensOnly) {
    UseLanguage(kLangEnglish);
    AddEntry("war", kPosNoun, 0, "guerra");
    ASSERT_TRUE(Split("anti-war"));
    EXPECT_EQ(Roots(word_), "anti-war anti war");
    EXPECT_EQ(Text(word_.GetEntryAltText(1)), "anti") << "an unknown part is its own translation";
    EXPECT_EQ(Text(word_.GetEntryAltText(0)), "anti-guerra*");
    EXPECT_EQ(Groups(word_), (std::vector<std::string>{"0/4 0/4 1/1 1/0", "5/3 5/6 2/1 2/0"}));
    // Split had set the limit to the key's length, so the 0 comes from the splitter.
    EXPECT_EQ(Body(analyzer_).GetFirstPartLimit(), 0u);

    EXPECT_FALSE(Split("anti-xyz")) << "no part with a part of speech";
    EXPECT_FALSE(Split("warfare"));
    EXPECT_TRUE(analyzer_.IsKnownWord(CDynString("anti-war"), 0, 0));
}

// The lookup form counts before the root: "gingen" does not begin with "gehen" but does with
// "ging", which is also what comes back. For "Torhaus" the fitting entry Tor is passed over as a
// phrase.
TEST(CompoundFormsTest, MatchingReadingFormAndCapitalsParts) {
    CAnalyzedWordRef word(kLangGerman, kLangEnglish);
    CEntryHandle withLookupForm("gehen", kPosVerb, 0, CAttrValues(), CFeatureBits(), "",
                                CDynString(), CDynString());
    withLookupForm.SetAuxText(CDynString("ging"));
    word.AddEntry(CEntryHandle("Tor", kPosNoun, 0, CAttrValues(), CFeatureBits(), "", CDynString(),
                               CDynString("phrase")));
    word.AddEntry(CEntryHandle("Haus", kPosNoun, 0, CAttrValues(), CFeatureBits(), "", CDynString(),
                               CDynString()));
    word.AddEntry(withLookupForm);
    EXPECT_EQ(Text(MatchingReadingForm(word, CDynString("gingen"))), "ging");
    EXPECT_EQ(Text(MatchingReadingForm(word, CDynString("Haustür"))), "Haus");
    EXPECT_EQ(Text(MatchingReadingForm(word, CDynString("Torhaus"))), "Haus")
        << "phrases do not count; the first form stands in";
    EXPECT_EQ(Text(MatchingReadingForm(CAnalyzedWordRef(), CDynString("x"))), "");

    const struct {
        const char* form;
        const char* text;
        bool refused;
        const char* key;
    } cases[] = {
        {"NATO", "NATOSTAAT", true, "NATO"},  {"NATO", "NATO-STAAT", false, "NATO"},
        {"Nato", "NATOSTAAT", false, "NATO"}, {"nato", "NATOSTAAT", false, "NATO"},
        {"TÜV", "TUEVSTELLE", true, "TUEV"},
    };
    for (const auto& c : cases) {
        CLangString form(CDynString(c.form), kLangGerman);
        // Refuses a form written all in capitals when the text goes on without a hyphen. The call
        // also turns `form` into its key, refused or not: "Nato" is accepted and still becomes
        // "NATO", and "TÜV" grows to the four letters of "TUEV" that "TUEVSTELLE" starts with.
        EXPECT_EQ(IsCapitalsPartWithoutHyphen(form, CDynString(c.text)), c.refused) << c.form;
        EXPECT_EQ(Text(form.GetText()), c.key) << c.form;
    }
}

} // namespace
