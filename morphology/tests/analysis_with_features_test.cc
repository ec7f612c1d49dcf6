/*
 * Checks the analyzer's look-ups against a dictionary in memory: written forms with their British
 * spellings, readings that refer to another headword, longest prefixes, and prefixes before a
 * hyphen. Tests file entries, call the analyzer body, and then read the word it filled, the body's
 * status and, for the form look-up, the keys the dictionary was asked for. A failing dictionary
 * has to stay distinct from a word that is not found, so several tests check the status beside the
 * answer.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "morphology/tests/analyzer_fixture.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

class AnalysisWithFeaturesTest : public EnglishAnalyzerFixture {
protected:
    // LookUpForm of `text` into a new word; `found` receives the answer.
    CAnalyzedWordRef LookUpForm(const char* text, bool& found) {
        CAnalyzedWordRef word(kLangEnglish, kLangSpanish);
        CLangString written(CDynString(text), kLangEnglish);
        found = Body().LookUpForm(written, word);
        return word;
    }
};

TEST_F(AnalysisWithFeaturesTest, TheFormLookUpTriesTheKeyThenTheBritishSpellings) {
    AddEntry("color", kPosNoun);
    AddEntry("centre", kPosNoun);
    AddEntry("dog", kPosNoun);
    // Empty `roots` means that the text must not be found. `lookups` names keys that must be asked
    // for, and an empty list means that the dictionary must not be asked at all.
    const struct {
        const char* text;
        const char* roots;
        std::vector<std::string> lookups;
    } cases[] = {
        {"colour", "color", {"COLOUR", "COLOR"}},
        {"dogs", "dog", {"DOGS", "DOG"}},
        // The rows accumulate: OUR, then RE, on the key the first left.
        {"colourre", "", {"COLOURRE", "COLORRE", "COLORER"}},
        // No row applies: tried once.
        {"zzz", "", {"ZZZ"}},
        {"[colour]", "", {}},
        {"colour x*", "", {}},
    };
    for (const auto& c : cases) {
        // The rows share one dictionary, so the keys of the row before have to go first.
        member_->ForgetLookups();
        bool found = false;
        const CAnalyzedWordRef word = LookUpForm(c.text, found);
        EXPECT_EQ(found, c.roots[0] != '\0') << c.text;
        EXPECT_EQ(Roots(word), c.roots) << c.text;
        std::vector<std::string> keys;
        for (const std::string& key : member_->Lookups()) {
            // Repeats in a row are folded, so COLOUR, COLOUR, COLOR counts as COLOUR, COLOR; how
            // often one key is tried in succession is left open.
            if (keys.empty() || keys.back() != key) {
                keys.push_back(key);
            }
        }
        if (!c.lookups.empty()) {
            EXPECT_EQ(keys.front(), c.lookups.front()) << c.text;
        }
        // Only the first key has a fixed place. The others may come in any order, with further
        // keys between them.
        for (const std::string& key : c.lookups) {
            EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << c.text << " " << key;
        }
        if (c.lookups.empty()) {
            EXPECT_TRUE(keys.empty()) << c.text;
        }
        if (found) {
            EXPECT_EQ(Text(word.GetExtText()), c.text) << "the text as written";
            EXPECT_EQ(Text(word.GetExtText2()), "") << "nothing split off";
        }
        EXPECT_EQ(Body().GetStatus(), 0) << c.text;
    }
}

TEST_F(AnalysisWithFeaturesTest, ReferenceReadingsBecomeTheReadingsOfTheirHeadword) {
    AddEntry("go", kPosVerb, 0, "ir");
    // A translation that begins with "@" refers to another headword. Here the reading of "went"
    // must give way to that of "go", with the translation "ir".
    AddEntry("went", kPosVerb, 0, "@go, went");
    AddEntry("wend", kPosVerb, 0, "@go");
    // No entry "zork" is filed, so this reference leads nowhere; the noun under the same root
    // shows that its neighbour survives.
    AddEntry("gonk", kPosVerb, 0, "@zork");
    AddEntry("gonk", kPosNoun, 0, "gonco");
    member_->AddForm("went", "go", 1, 3);

    bool found = false;
    const CAnalyzedWordRef went = LookUpForm("went", found);
    ASSERT_TRUE(found);
    ASSERT_EQ(Roots(went), "go");
    EXPECT_EQ(Text(went.GetEntryAltText(0)), "ir");
    EXPECT_EQ(Text(went.GetEntryAt(0).GetAuxText()), "went") << "found under the reference's root";

    // A reference whose headword is found but not in the written form
    // ("wend" is no form of go) goes.
    CAnalyzedWordRef wend(kLangEnglish, kLangSpanish);
    wend.AddEntry(CEntryHandle("wend", kPosVerb, 0, CAttrValues(), CFeatureBits(), "@go",
                               CDynString(), CDynString()));
    wend.SetExtText(CDynString("WEND"));
    // The answer is true even though no reading is left, so it does not tell whether the word
    // still has any.
    EXPECT_TRUE(Body().AnalyzeWithFeatures(wend));
    EXPECT_EQ(Roots(wend), "");

    // A reference to a headword that no dictionary has goes; the others stay.
    CAnalyzedWordRef gonk(kLangEnglish, kLangSpanish);
    EXPECT_TRUE(Body().LookUpKey(CDynString("GONK"), gonk));
    // Both readings are there before the analysis, which proves that AnalyzeWithFeatures removes
    // the reference and not the look-up.
    ASSERT_EQ(Roots(gonk), "gonk gonk");
    EXPECT_TRUE(Body().AnalyzeWithFeatures(gonk));
    ASSERT_EQ(Roots(gonk), "gonk");
    EXPECT_EQ(Text(gonk.GetEntryAltText(0)), "gonco");
    EXPECT_EQ(Body().GetStatus(), 0);
}

TEST_F(AnalysisWithFeaturesTest, DictionaryFailuresAreNotNotFound) {
    AddEntry("color", kPosNoun);
    member_->Fail(17);
    // Starts as true, so that the false below must come from the look-up.
    bool found = true;
    LookUpForm("colour", found);
    EXPECT_FALSE(found);
    EXPECT_EQ(Body().GetStatus(), 17);

    // The body keeps its status between calls; without this reset the 17 below could be left over
    // from the look-up above.
    Body().SetStatus(0);
    CAnalyzedWordRef word(kLangEnglish, kLangSpanish);
    std::uint8_t length = 9;
    EXPECT_FALSE(Body().LookUpVariant(CDynString("COLORFUL"), length, word));
    EXPECT_EQ(Body().GetStatus(), 17);

    // The dictionary goes on failing until told otherwise, so both it and the body's status are
    // cleared.
    member_->Fail(0);
    Body().SetStatus(0);
    EXPECT_TRUE(Body().DictionaryContains(CDynString("COLOR")));
    // The plain test takes the key as it is: COLOUR is not turned into COLOR here.
    EXPECT_FALSE(Body().DictionaryContains(CDynString("COLOUR")));
    EXPECT_EQ(Body().GetStatus(), 0) << "not found is no failure";
}

TEST_F(AnalysisWithFeaturesTest, PrefixLookUpsKeepTheHeadwordsLength) {
    AddEntry("house", kPosNoun, 0, "casa");
    CAnalyzedWordRef word(kLangEnglish, kLangSpanish);
    std::uint8_t length = 0;
    EXPECT_TRUE(Body().LookUpVariant(CDynString("HOUSEBOAT"), length, word));
    // Prefixes are tried from the longest down, from the 9 letters of HOUSEBOAT to the 5 of HOUSE,
    // and the word's text is the matched part alone.
    EXPECT_EQ(length, 5);
    EXPECT_EQ(Roots(word), "house");
    EXPECT_EQ(Text(word.GetExtText()), "HOUSE");

    CAnalyzedWordRef none(kLangEnglish, kLangSpanish);
    // A value other than 0 shows that the call itself resets the length.
    length = 7;
    EXPECT_TRUE(Body().LookUpVariant(CDynString("BOAT"), length, none))
        << "not found without a failure: analysis of what is there";
    EXPECT_EQ(length, 0);
    EXPECT_EQ(Roots(none), "");
    EXPECT_EQ(Text(none.GetExtText()), "");
}

TEST_F(AnalysisWithFeaturesTest, SpecialFormsAndHyphenPrefixes) {
    // The flags work differently by part of speech. A prefix is refused when `noPrefix` is set
    // alone. A suffix is refused when `noSuffix` is set alone, yet selected when both are set. A
    // noun passes with both set, and a preposition fails with neither.
    const struct {
        std::uint8_t partOfSpeech;
        bool noPrefix;
        bool noSuffix;
        bool selected;
    } cases[] = {
        {kPosNoun, true, true, true},     {kPosQuantifier, true, true, true},
        {kPosPrefix, false, false, true}, {kPosPrefix, true, false, false},
        {kPosSuffix, false, false, true}, {kPosSuffix, true, true, true},
        {kPosSuffix, false, true, false}, {kPosPreposition, false, false, false},
    };
    for (const auto& c : cases) {
        CAnalyzedWordRef word(kLangEnglish, kLangSpanish);
        word.AddEntry(CEntryHandle("part", c.partOfSpeech, 0, CAttrValues(), CFeatureBits(),
                                   CDynString(), CDynString(), CDynString()));
        EXPECT_EQ(Body().TestSpecialForms(word, c.noPrefix, c.noSuffix), c.selected)
            << static_cast<int>(c.partOfSpeech) << " " << c.noPrefix << c.noSuffix;
    }

    CAnalyzedWordRef word(kLangEnglish, kLangSpanish);
    std::uint8_t length = 0;
    // One word serves all three calls, so finding just "ex" in it at the end also shows that the
    // two refused texts added nothing. "-lead" is refused because nothing stands before its
    // hyphen.
    EXPECT_FALSE(Body().AddHyphenPrefix(CDynString("nohyphen"), CDynString(), length, word));
    EXPECT_FALSE(Body().AddHyphenPrefix(CDynString("-lead"), CDynString(), length, word));
    EXPECT_EQ(length, 0);
    EXPECT_TRUE(Body().AddHyphenPrefix(CDynString("ex-wife"), CDynString(), length, word));
    // The length counts the letters before the hyphen: "ex" gives 2.
    EXPECT_EQ(length, 2);
    ASSERT_EQ(Roots(word), "ex");
    EXPECT_EQ(Text(word.GetEntryAltText(0)), "ex") << "a prefix no dictionary knows is its own";
    EXPECT_EQ(word.GetEntryAt(0).GetTag(), 0xFF);
}

} // namespace
