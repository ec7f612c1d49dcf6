/*
 * Checks how pronouns attached to verbs, and German diminutive endings, are cut off so that the
 * remaining word can be found. The splitter changes the word in place, hands back the cut ending,
 * and leaves the readings it found in a separate word object. Each test picks a language, which
 * builds its tables and a new analyzer, then adds entries and compares splits as text. A last test
 * calls the filter that decides which verb forms may carry a pronoun.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/attr_values.h"
#include "model/form_item.h"
#include "morphology/tests/analyzer_fixture.h"
#include "morphology/word_readings.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// Small tables: a Spanish -ar verb with its non-finite forms, its present
// and two imperative forms; the other languages without classes.
const std::vector<std::string>& TablesOf(std::int32_t language) {
    // Kept for the whole run, since the function returns a reference. For "dar" the stem is "d",
    // so the first paradigm gives dando, dado and so on, and the third gives da and dad.
    static const std::vector<std::string> spanish = {
        "language Spanish",
        "paradigm ar.nf stem ar$ : ando ado ada ados adas -",
        "paradigm ar.pres stem ar$ : o as a amos áis an",
        "paradigm ar.imp stem ar$ : ! a ! ! ad !",
        "class Verb 1 dar",
        "  g1 ar.nf",
        "  g2 ar.pres",
        "  g9 ar.imp",
    };
    static const std::vector<std::string> french = {"language French"};
    static const std::vector<std::string> italian = {"language Italian"};
    static const std::vector<std::string> portuguese = {"language Portug"};
    static const std::vector<std::string> german = {"language German"};
    switch (language) {
    case kLangSpanish:
        return spanish;
    case kLangFrench:
        return french;
    case kLangItalian:
        return italian;
    case kLangPortuguese:
        return portuguese;
    default:
        return german;
    }
}

class EncliticStrippingTest : public AnalyzerFixture {
protected:
    void UseLanguage(std::int32_t language) {
        UseLanguages(language, kLangEnglish);
        Build(TablesOf(language), language);
        analyzer_ = Make();
        ASSERT_EQ(Body().GetStatus(), 0);
    }
    // This Body hides the one of AnalyzerFixture, so the call has to name the base class.
    CWordAnalyzerBody& Body() { return AnalyzerFixture::Body(analyzer_); }

    // StripEncliticOrDiminutive of `text`: "word|clitic", or "-" when
    // nothing split.
    std::string Strip(const char* text) {
        // Replaced on each call, so that the readings a test looks at belong to the last word
        // stripped.
        analysed_ = CAnalyzedWordRef(language_, other_language_);
        CLangString word(CDynString(text), language_);
        CLangString clitic;
        if (!Body().StripEncliticOrDiminutive(analysed_, word, clitic)) {
            return "-";
        }
        return Text(word.GetText()) + "|" + Text(clitic.GetText());
    }

    struct Case {
        const char* text;
        const char* split;
    };
    void ExpectSplits(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            EXPECT_EQ(Strip(c.text), c.split) << c.text;
            // A failure also shows as "-", so the status is checked to tell it from a word that
            // does not split.
            EXPECT_EQ(Body().GetStatus(), 0) << c.text;
        }
    }

    CWordAnalyzer analyzer_;
    CAnalyzedWordRef analysed_;
};

// Without "me lo" the word "dámelo" leaves "dá", which without its accent is the imperative "da"
// of dar. "dándoselas" leaves the gerund "dando". "daslo" is refused because "das" is only a
// present form.
TEST_F(EncliticStrippingTest, Spanish) {
    UseLanguage(kLangSpanish);
    AddEntry("dar", kPosVerb, 1, "give");
    AddEntry("casa", kPosNoun, 0, "house");
    ExpectSplits({
        {"dámelo", "DA|me lo"},
        {"darme", "DAR|me"},
        {"dándoselas", "DANDO|se las"},
        // A finite form takes no enclitic.
        {"daslo", "-"},
        // Too short before the "L" for a pronoun pair.
        {"dalo", "-"},
        {"casa", "-"},
        {"dos", "-"},
    });
    Strip("dámelo");
    EXPECT_EQ(Roots(analysed_), "dar");

    // The whole look-up strips the pronouns too and keeps them as the second extra text of the
    // word it found.
    EXPECT_TRUE(analyzer_.IsKnownWord(CDynString("dámelo"), 0, 0));
    EXPECT_EQ(Text(Body().GetPrototypeWord().GetExtText2()), "me lo");
    EXPECT_EQ(Body().GetPartOfSpeechHint(), 0);
    EXPECT_FALSE(analyzer_.IsKnownWord(CDynString("dámelo*"), 0, 0)) << "a marked word";
}

// Lost endings are put back until a verb is found: DAR takes "E" to become DARE, CONDUR takes "RE"
// to become CONDURRE. The consonant doubled before the pronoun goes, so "dammelo" gives DA and "me
// lo".
TEST_F(EncliticStrippingTest, Italian) {
    UseLanguage(kLangItalian);
    AddEntry("dare", kPosVerb, 0, "give");
    AddEntry("da", kPosVerb, 0, "give");
    AddEntry("condurre", kPosVerb, 0, "lead");
    AddEntry("porre", kPosVerb, 0, "put");
    AddEntry("fai", kPosVerb, 0, "do");
    AddEntry("stai", kPosVerb, 0, "stay");
    AddEntry("casa", kPosNoun, 0, "house");
    ExpectSplits({
        {"darlo", "DARE|lo"},
        {"condurlo", "CONDURRE|lo"},
        {"dammelo", "DA|me lo"},
        {"daglielo", "DA|gli lo"},
        // The tables spell the short imperatives "fa'" and "sta'" with "I".
        {"fammi", "FAI|mi"},
        {"fallo", "FAI|lo"},
        {"stagli", "STAI|gli"},
        // POR is too short for the "RE" restoration.
        {"porlo", "-"},
        // A noun never takes an enclitic.
        {"casalo", "-"},
    });
}

// The letter that fell out before the pronoun is restored: "r" in "fazê-lo", "z" in "fi-lo", "s"
// in "vamo-nos", and "lo" goes back to "o". In "dar-te-ei" the pronoun sits inside the verb, so
// the two halves are joined to "darei".
TEST_F(EncliticStrippingTest, Portuguese) {
    UseLanguage(kLangPortuguese);
    for (const char* verb : {"fazer", "amar", "por", "fiz", "darei", "vamos", "dar"}) {
        AddEntry(verb, kPosVerb, 0, "x");
    }
    AddEntry("casa", kPosNoun, 0, "house");
    const Case cases[] = {
        {"fazê-lo", "fazer|o"}, {"AMÁ-LO", "AMAR|o"},      {"pô-lo", "por|o"},
        {"fi-lo", "fiz|o"},     {"dar-te-ei", "darei|te"}, {"vamo-nos", "vamos|nos"},
        {"dar-lhe", "dar|lhe"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Strip(c.text), c.split) << c.text;
        EXPECT_EQ(Body().GetPartOfSpeechHint(), kPosPersonalPronoun) << c.text;
    }
    ExpectSplits({{"casa-o", "-"}, {"fazer", "-"}, {"dar-xx", "-"}});
    // The successful splits above left the pronoun hint set, so the 0 shows that a word that does
    // not split clears it.
    EXPECT_EQ(Body().GetPartOfSpeechHint(), 0);
}

// The "t" of "a-t-il" is only a link and belongs to neither result. "prends-le" has a fitting
// pronoun, but its verb is not in the dictionary.
TEST_F(EncliticStrippingTest, French) {
    UseLanguage(kLangFrench);
    AddEntry("a", kPosVerb, 0, "has");
    AddEntry("donne", kPosVerb, 0, "gives");
    ExpectSplits({
        {"a-t-il", "A|il"},
        {"donne-le", "DONNE|le"},
        {"donne-moi", "DONNE|moi"},
        {"a-y", "-"},
        {"prends-le", "-"},
    });
}

// The umlaut is undone where the plain noun needs it: "Häus" gives Haus, and "Blüm" also gets an
// "e" to reach Blume. "machen" is refused because "ma" is a verb here, not a noun.
TEST_F(EncliticStrippingTest, GermanDiminutives) {
    UseLanguage(kLangGerman);
    CAttrValues cases(0);
    cases.SetAt(1, 1);
    member_->Add(CEntryHandle("Haus", kPosNoun, 0, cases, CFeatureBits(), "house", CDynString(),
                              CDynString()));
    AddEntry("Brot", kPosNoun, 0, "bread");
    AddEntry("Blume", kPosNoun, 0, "flower");
    AddEntry("ma", kPosVerb, 0, "x");
    ExpectSplits({
        {"Häuschen", "Haus|chen"},
        {"Brötchens", "Brot|chen"},
        {"Blümlein", "Blume|lein"},
        {"machen", "-"},
        {"Hauschen", "Haus|chen"},
        {"Haus", "-"},
    });
    EXPECT_EQ(Strip("Häuschen"), "Haus|chen");
    EXPECT_EQ(analysed_.GetEntryAttributes(0).GetAt(2), 0) << "no genitive";
    EXPECT_EQ(Strip("Häuschens"), "Haus|chen");
    ASSERT_EQ(analysed_.GetEntryCount(), 1u);
    // The "s" after "chen" changes the case cells of the reading: cells 1 to 3 all become 4. The
    // next split of "Häuschen" looks Haus up again and must find cell 2 still at 0, so the change
    // has to be made on a copy.
    for (std::uint32_t cell = 1; cell <= 3; ++cell) {
        EXPECT_EQ(analysed_.GetEntryAttributes(0).GetAt(cell), 4) << cell;
    }
    EXPECT_EQ(Strip("Häuschen"), "Haus|chen");
    EXPECT_EQ(analysed_.GetEntryAttributes(0).GetAt(2), 0) << "the dictionary's entry unchanged";
}

// The failure is set after the entry is added, so only the split runs into it.
TEST_F(EncliticStrippingTest, AFailureEndsTheSplit) {
    UseLanguage(kLangSpanish);
    AddEntry("dar", kPosVerb, 1, "give");
    member_->Fail(17);
    EXPECT_EQ(Strip("dámelo"), "-");
    EXPECT_EQ(Body().GetStatus(), 17);
}

// Of the three forms of dare, 2/3 is finite and goes, while 1/6 and 9/2 stay. dire has only a
// finite form and is kept but marked with '*', and the noun dado is dropped. The result is true as
// long as a usable verb is left; a word of nouns alone gives false.
TEST_F(EncliticStrippingTest, CheckVerbFormsKeepsNonFiniteAndImperativeForms) {
    UseLanguage(kLangItalian);
    CAnalyzedWordRef word(kLangItalian, kLangEnglish);
    CEntryHandle both = DictEntry("dare", kPosVerb, 1);
    both.TaggedTextsRef().Append(CFormItem(0, 1, 6, "dare"));
    both.TaggedTextsRef().Append(CFormItem(0, 2, 3, "da"));
    both.TaggedTextsRef().Append(CFormItem(0, 9, 2, "da"));
    CEntryHandle finite = DictEntry("dire", kPosVerb, 1);
    finite.TaggedTextsRef().Append(CFormItem(0, 2, 3, "dice"));
    word.AddEntry(both);
    word.AddEntry(finite);
    word.AddEntry(DictEntry("dado", kPosNoun, 1));
    EXPECT_TRUE(Body().CheckVerbForms(word));
    EXPECT_EQ(Roots(word), "dare dire*");
    EXPECT_EQ(Items(word, 0), "1/6:dare 9/2:da");
    EXPECT_EQ(FormsOf(both).GetCount(), 3u) << "the dictionary's entry keeps its forms";

    CAnalyzedWordRef nouns(kLangItalian, kLangEnglish);
    nouns.AddEntry(DictEntry("dado", kPosNoun, 1));
    EXPECT_FALSE(Body().CheckVerbForms(nouns));
}

} // namespace
