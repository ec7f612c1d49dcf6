/*
 * Checks how German words are inflected and analysed, over tables built from a few lines of rule
 * source and a dictionary held in memory. The fixture builds the tables first and then makes the
 * inflector over them. Generation tests go from a root, a group and a form number to a surface
 * text. Analysis tests add the needed entries to the dictionary first and then go from an
 * inflected word back to its root and its group/form items. The static umlaut and particle helpers
 * are tested without the fixture.
 */
#include "morphology/inflection/german_inflector.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/analyzed_word_ref.h"
#include "model/form_item.h"
#include "model/word_base_ref.h"
#include "morphology/inflection/form_result.h"
#include "morphology/inflection/make_inflector.h"
#include "morphology/inflection/tests/inflector_fixture.h"
#include "morphology/inflection/tests/memory_dictionary.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// Single bits, so that they can be joined with '|' in the flags of an entry. Where kSupressGe and
// kForceGe are both set, the forcing one wins: machen still gives "gemacht", not "macht".
constexpr std::uint32_t kSeparable = 64;
constexpr std::uint32_t kSupressGe = 256;
constexpr std::uint32_t kForceGe = 512;

// German verbs: the infinitive from the chain's end, the participles and
// the present; a hidden group of one 'G' form; a noun whose plural takes
// an umlaut; a comparative adjective ending that only analysis uses; a
// preterite and a participle whose endings begin with the letters a and g;
// a participle that changes the stem vowel.
const std::vector<std::string>& GermanSource() {
    // After the colon stand six slots, numbered from 1 like the forms of a group, and '-' keeps
    // the root. Slot 2 of v.nf trades the "en" of machen for "Gt": "mach" and "t", then "ge" in
    // front, "gemacht". A comma splits a pattern and its replacement into two parts, so "i,en$"
    // with "a,en" turns singen into "sangen". A change here moves the group and form numbers that
    // the tests below expect.
    static const std::vector<std::string> lines = {
        "language German",
        "flags 16",
        "paradigm v.nf stem en$ : - Gt end - - -",
        "paradigm v.pres stem en$ : e st t en t en",
        "paradigm v.ge stem en$ : Gt - - - - -",
        "paradigm n.pl stem $,$ : - \"\\\",er\" - - - -",
        "class Verb 1 machen",
        "  groups v.nf v.pres",
        "  g9 v.ge",
        "class Noun 1 Haus",
        "  g1 n.pl",
        "ending Aer stem $",
        "paradigm s.pret stem i,en$ : a,* a,st a,* a,en a,t a,en",
        "class Verb 2 singen",
        "  g5 s.pret",
        "paradigm sein.nf stem sein! : - gewesen - - - -",
        "class Verb 3 sein",
        "  g1 sein.nf",
        "paradigm e.o.nf stem e,en$ : - Go,en - - - -",
        "class Verb 4 sprechen",
        "  g1 e.o.nf",
    };
    return lines;
}

// Gives each test its own German inflector over the paradigms above and a dictionary that the test
// fills as it needs.
class GermanInflectorTest : public InflectorFixture {
protected:
    // The tables have to be built before the inflector is made over them. A failed load shows as a
    // non-zero status, and the fatal assertion then keeps the test body from running on an
    // inflector without tables.
    void SetUp() override {
        InflectorFixture::SetUp();
        Build(GermanSource(), kLangGerman);
        german_ = Make(kLangGerman, &dictionary_);
        ASSERT_EQ(german_.GetStatus(), 0);
    }

    // The cast is unchecked and holds only while the inflector made for kLangGerman is a
    // CGermanInflector; the factory test below checks that with dynamic_cast for MakeInflector.
    CGermanInflector& German() { return *static_cast<CGermanInflector*>(german_.Get()); }

    // Declared before german_, which is given its address, so that it is destroyed after the
    // inflector: members go in reverse order.
    MemoryDictionary dictionary_{kLangGerman, kLangEnglish};
    CInflectorRef german_;
};

TEST(GermanInflectorClassTest, TheFactoryMakesItWithItsFormCounts) {
    // With no table file and no dictionary, the language and the counts below cannot come from
    // loaded data; they belong to the class itself.
    const std::unique_ptr<CInflector> inflector(MakeInflector(nullptr, nullptr, kLangGerman));
    ASSERT_NE(dynamic_cast<CGermanInflector*>(inflector.get()), nullptr);
    EXPECT_EQ(inflector->GetLanguage(), kLangGerman);
    EXPECT_EQ(inflector->FormGroupCount(kPosVerb), 8);
    EXPECT_EQ(inflector->FormCount(kPosVerb, 1), 3) << "the three non-finite forms";
    EXPECT_EQ(inflector->FormCount(kPosVerb, 2), 6);
    EXPECT_EQ(inflector->FormGroupCount(kPosAdjective), 24);
    EXPECT_EQ(inflector->FormCount(kPosAdjective, 9), 5);
    EXPECT_EQ(inflector->FormGroupCount(kPosNote), 0);
}

TEST_F(GermanInflectorTest, GeGoesInFrontOfAReplacementBeginningWithG) {
    // The ending is replaced first and "ge" is then put in front of the result: machen loses "en",
    // gains "t" and becomes "gemacht". With "!" the pattern is the whole word, so "Gneu" leaves
    // nothing of "alt". A pattern that finds no place leaves the word as it was, without "ge".
    const struct {
        const char* word;
        const char* pattern;
        const char* replacement;
        const char* expected;
    } cases[] = {
        {"machen", "en$", "Gt", "gemacht"}, {"MACHEN", "EN$", "GT", "GEMACHT"}, // before a capital
        {"machen", "%", "G", "gemachen"},                                       // the 'G' alone
        {"Haus", "x$", "Ger", "Haus"},    // no place for the pattern: no "ge"
        {"alt", "alt!", "Gneu", "geneu"}, // in front of the new word
        {"machen", "en$", "t", "macht"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(German()
                           .ApplyChange(CLangString(c.word, kLangGerman), c.pattern, c.replacement)
                           .GetText()),
                  c.expected)
            << c.word << " " << c.replacement;
    }
}

TEST_F(GermanInflectorTest, GeneratesParticlesGeAndUmlauts) {
    // The same verb class under different flags and specs. The particle named by "+Separable=" is
    // used only if the word begins with it; "auf" does not fit anfangen, and "an" is found by
    // searching.
    const CLexEntryRef verb = LexEntry(kPosVerb, 1);
    const CLexEntryRef separable = LexEntry(kPosVerb, 1, kSeparable);
    const CLexEntryRef named = LexEntry(kPosVerb, 1, kSeparable, "+Separable=an");
    const CLexEntryRef misnamed = LexEntry(kPosVerb, 1, kSeparable, "+Separable=auf");
    // The entry member is a reference, and some rows bind it to a temporary. Brace initialization
    // of an aggregate keeps such a temporary alive as long as the array; giving the struct a
    // constructor would end that and leave the reference dangling.
    const struct {
        const CLexEntryRef& entry;
        const char* root;
        std::uint8_t group;
        std::uint8_t form;
        const char* expected;
    } cases[] = {
        {verb, "machen", 1, 1, "machen"},
        {verb, "machen", 1, 2, "gemacht"},
        {verb, "machen", 1, 3, "machend"},
        {verb, "machen", 2, 3, "macht"},
        {verb, "studieren", 1, 2, "studiert"}, // -ieren: no "ge"
        {verb, "bestellen", 1, 2, "bestellt"}, // be- with three vowel ends
        {verb, "beten", 1, 2, "gebett"},       // be- with two
        {LexEntry(kPosVerb, 1, kForceGe), "studieren", 1, 2, "gestudiert"},
        {LexEntry(kPosVerb, 1, kSupressGe), "machen", 1, 2, "macht"},
        {LexEntry(kPosVerb, 1, kSupressGe | kForceGe), "machen", 1, 2, "gemacht"},
        {separable, "anfangen", 1, 1, "anfangen"},
        {separable, "zu anfangen", 1, 1, "anzufangen"}, // the chain ends: "zu" inside
        {separable, "zu anfangen", 1, 2, "angefangt"},  // an ending: no "zu"
        {separable, "anfangen", 2, 3, "an|fangt"},      // finite: the particle apart
        {separable, "anfangen", 9, 1, "angefangt"},     // a final 'G' token: in front
        {named, "anfangen", 2, 1, "an|fange"},
        {misnamed, "anfangen", 2, 1, "an|fange"},           // not the word's: searched
        {separable, "zu anfangen", 25, 1, "an|anfangen !"}, // kept without "zu "
        {LexEntry(kPosVerb, 4), "sprechen", 1, 2, "gesprochen"},
        {LexEntry(kPosVerb, 4), "gelten", 1, 2, "gegolten"},
        // The vowel of the stem changes, not that of a prefix before it.
        {LexEntry(kPosVerb, 4, kSupressGe), "unterbrechen", 1, 2, "unterbrochen"},
        {LexEntry(kPosVerb, 4, kForceGe), "unterbrechen", 1, 2, "geunterbrochen"},
        {LexEntry(kPosNoun, 1), "Haus", 1, 2, "Häuser"},
        {LexEntry(kPosNoun, 1, 0, "+GerNounPl=3"), "Haus", 1, 2, "Häuser"},
        {LexEntry(kPosNoun, 1, 0, "+GerNounPl=6"), "Hausmutter", 1, 2, "Hausmütterer"},
        {LexEntry(kPosNoun, 1, 0, "+GerNounPl=65535"), "Haus", 1, 2, "Hauser"},
    };
    // In the noun rows the umlaut and the ending are separate steps: Haus becomes "Häus" and then
    // "Häuser". The number in "+GerNounPl=" steers only the first, so 65535 gives "Hauser", with
    // the ending but no umlaut. In the rows of class 4 the "e" nearest the ending turns into "o",
    // and "ge" is added afterwards: gelten, "golten", "gegolten".
    for (const auto& c : cases) {
        // The braces widen the std::uint8_t values, which a stream would otherwise print as
        // characters.
        EXPECT_EQ(Generate(German(), c.entry, c.root, c.group, c.form), c.expected)
            << c.root << " " << int{c.group} << "/" << int{c.form};
    }
}

TEST(GermanUmlautTest, UmlautsArePutFoundAndRemoved) {
    // The vowel is changed in place and the letter's case is kept. In "au" and "oo" the first
    // letter takes the umlaut, so Haus gives "Häus" and Boot "Böot". For Rad the count 3 still
    // changes the word, while 10 and 65535 leave it alone, as does a word without a, o or u.
    const struct {
        const char* word;
        std::uint32_t count;
        const char* expected;
    } cases[] = {
        {"Haus", 0, "Häus"}, {"Hausmutter", 6, "Hausmütter"},
        {"Rad", 10, "Rad"},  {"Rad", 65535, "Rad"},
        {"Rad", 3, "Räd"},   {"Boot", 0, "Böot"},
        {"UHR", 0, "ÜHR"},   {"Fluss", 0, "Flüss"},
        {"xyz", 0, "xyz"},
    };
    for (const auto& c : cases) {
        CLangString word(c.word, kLangGerman);
        CGermanInflector::ApplyUmlaut(word, c.count);
        EXPECT_EQ(Text(word.GetText()), c.expected) << c.word << " " << c.count;
    }
    // Positions start at 0 and a letter with an umlaut counts as one: in "Bäume übel" the "ü"
    // comes after five letters and a space, at 6. Where there is none the answer is kNoPosition,
    // not 0, which is a valid position.
    EXPECT_EQ(CGermanInflector::FindLastUmlaut("BÄUME"), 1);
    EXPECT_EQ(CGermanInflector::FindLastUmlaut("Bäume übel"), 6);
    EXPECT_EQ(CGermanInflector::FindLastUmlaut("Baum"), CInflector::kNoPosition);
    // The letters are single bytes here, \xE4 for "ä", \xDC for "Ü" and \xD6 for "Ö". The plain
    // vowel keeps the case, and other letters come back unchanged.
    EXPECT_EQ(CGermanInflector::RemoveUmlaut('\xE4'), 'a');
    EXPECT_EQ(CGermanInflector::RemoveUmlaut('\xDC'), 'U');
    EXPECT_EQ(CGermanInflector::RemoveUmlaut('\xD6'), 'O');
    EXPECT_EQ(CGermanInflector::RemoveUmlaut('x'), 'x');
    EXPECT_EQ(Text(CGermanInflector::SeparableParticleOf("anfangen")), "an");
    EXPECT_EQ(Text(CGermanInflector::SeparableParticleOf("Anfang")), "");
}

TEST_F(GermanInflectorTest, GeAndVowelEnds) {
    // The first text is the whole word and the second what is left of it after a separable
    // particle. They differ only for anfangen, where the decision falls on "fangen". A word that
    // itself begins with "ge", such as gehen, still takes the prefix.
    const struct {
        const char* whole;
        const char* working;
        bool expected;
    } cases[] = {
        {"machen", "machen", true},        {"studieren", "studieren", false},
        {"bestellen", "bestellen", false}, {"beten", "beten", true},
        {"erzählen", "erzählen", false},   {"anfangen", "fangen", true},
        {"verkaufen", "verkaufen", false}, {"gehen", "gehen", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(German().NeedsGePrefix(c.whole, c.working), c.expected) << c.whole;
    }
    EXPECT_EQ(German().CountVowelEnds("BEERDIGEN"), 4) << "three vowel ends and BEE";
    EXPECT_EQ(German().CountVowelEnds("beerdigen"), 3) << "the runs count in capitals only";
    EXPECT_EQ(German().CountVowelEnds("BAUEN"), 2) << "one vowel end and AUE";
    EXPECT_EQ(German().CountVowelEnds("THEATER"), 3) << "EA";
}

TEST_F(GermanInflectorTest, WhichEndingsApplyToAWord) {
    // Rows with the same ending and word but other flags show what the flag 0x10 does: without it
    // a word in capitals is turned down, unless the ending starts with '*'. The last row needs two
    // steps, since the "ER" of SCHOENEREN is followed by a declension ending "EN".
    const struct {
        std::uint8_t flags;
        const char* ending;
        const char* word;
        bool expected;
    } cases[] = {
        {0, "en", "MACHEN", false}, // a capital, no flag 0x10
        {16, "en", "MACHEN", true},      {0, "en", "machen", true},
        {0, "*x", "MACHEN", true},      // '*' whatever the capital
        {16, "xyz{ ", "MACHEN", false}, // never stripped
        {16, "Gt", "GEMACHT", true},     {0, "Gt", "GEMACHT", false},
        {16, "\"", "HÄUSER", true}, // an umlaut to remove
        {16, "Aer", "SCHOENEREN", true},
    };
    for (const auto& c : cases) {
        const CMorphTableEntry ending = CMorphTableEntry::Make(c.flags, 1, c.ending, kLangGerman);
        EXPECT_EQ(German().EndingApplies(1, c.word, ending), c.expected)
            << int{c.flags} << " " << c.ending << " " << c.word;
    }
    const CMorphTableEntry umlaut = CMorphTableEntry::Make(4, 1, "\",e", kLangGerman);
    EXPECT_EQ(German().FindEnding(umlaut, "BÄUME", true), 1) << "the last umlaut";
    // The word is changed in place, so it needs its own copy. The umlaut at position 1 goes first,
    // BÄUME to BAUME, and then the final E, which leaves BAUM.
    CDynString word("BÄUME");
    EXPECT_TRUE(German().ReplaceEndingParts(word, ",$", umlaut));
    EXPECT_EQ(Text(word), "BAUM") << "the umlaut taken off, the e stripped";
}

TEST_F(GermanInflectorTest, AnalysisTakesGeOutAndStripsAdjectiveEndings) {
    // A reading counts only if the root it leads to is in the dictionary, so the roots go in
    // before the analysis. GEMACHT loses GE and T, gets "en" back and is found as machen.
    dictionary_.Add(DictEntry("machen", kPosVerb, 1));
    dictionary_.Add(DictEntry("aufmachen", kPosVerb, 1, kSeparable));
    dictionary_.Add(DictEntry("singen", kPosVerb, 2));
    dictionary_.Add(DictEntry("sein", kPosVerb, 3));
    const struct {
        const char* key;
        const char* root;
        const char* items;
    } cases[] = {
        {"GEMACHT", "machen", "1/2:gemacht"},
        {"AUFGEMACHT", "aufmachen", "1/2:aufgemacht"}, // the search goes on from "GE"
        // Endings beginning with the letters a and g are no markers.
        {"SANGEN", "singen", "5/4:sangen 5/6:sangen"},
        {"GEWESEN", "sein", "1/2:gewesen"},
    };
    for (const auto& c : cases) {
        // A fresh result for each key, so that the entry count below is that of this key alone.
        CFormResult result(kLangGerman, kLangEnglish);
        EXPECT_TRUE(German().AnalyzeForm(CLangString(c.key, kLangGerman), result)) << c.key;
        // Fatal, because the lines after it read entry 0. SANGEN still makes one entry: forms 4
        // and 6 of s.pret are both "a,en", and the two matches become two items of that entry.
        ASSERT_EQ(result.GetEntryCount(), 1) << c.key;
        EXPECT_EQ(Text(result.GetEntryRoot(0)), c.root);
        EXPECT_EQ(Items(result, 0), c.items);
    }
    // Clears the record of earlier lookups, so that the list holds what the next call asks for.
    dictionary_.ForgetLookups();
    CFormResult result(kLangGerman, kLangEnglish);
    bool found = false;
    // No adjective is in the dictionary, so the test looks at the words asked for and not at a
    // reading. SCHOENEREN loses the declension ending "EN" and then the comparative "ER" of the
    // ending "Aer", which leads to SCHOEN.
    German().AnalyzeByEndings(CLangString("SCHOENEREN", kLangGerman), result, found);
    const std::vector<std::string>& lookups = dictionary_.Lookups();
    EXPECT_NE(std::find(lookups.begin(), lookups.end(), "SCHOEN"), lookups.end())
        << "the adjective key took the declension ending off";
}

TEST_F(GermanInflectorTest, GenitiveInfinitivesAndParticipleAdjectives) {
    // Both words are found under the key LEBEN, but only the verb may give a reading here; the
    // entry count of 1 below shows that the noun is left out.
    dictionary_.Add(DictEntry("leben", kPosVerb, 1));
    dictionary_.Add(DictEntry("Leben", kPosNoun, 1));
    CAnalyzedWordRef analysed;
    CLangString word("LEBENS", kLangGerman);
    bool found = false;
    // The call works on all three arguments: the word loses its S, the reading is added to the
    // list, and the flag is set.
    EXPECT_TRUE(German().AddDerivedReadings(word, analysed, found));
    EXPECT_TRUE(found);
    ASSERT_EQ(analysed.GetEntryCount(), 1);
    EXPECT_EQ(analysed.GetEntryPartOfSpeech(0, false), kPosVerb);
    EXPECT_EQ(Text(analysed.GetEntryAt(0).GetAttrSpecs().ToString()), "+GermanInfinitiveWithS");
    EXPECT_EQ(Text(analysed.GetExtText()), "LEBEN");
    EXPECT_EQ(Text(word.GetText()), "LEBEN");
    // The spec is added to the reading and must not reach the stored entry, or later lookups of
    // LEBEN would carry it too. A second lookup shows that the entry has none.
    CWordBaseRef stored(kLangGerman, kLangEnglish);
    dictionary_.FindEntry("LEBEN", &stored);
    EXPECT_EQ(stored.GetEntryAt(0).GetAttrSpecs().GetCount(), 0u) << "the dictionary's own";

    // A word without a derived reading still returns true, so success has to be read from the
    // flag, which stays false here, and not from the return value.
    CAnalyzedWordRef other;
    CLangString house("HAUSES", kLangGerman);
    found = false;
    EXPECT_TRUE(German().AddDerivedReadings(house, other, found));
    EXPECT_FALSE(found);
    EXPECT_EQ(other.GetEntryCount(), 0);

    // Group 7 goes with the past participle and group 8 with the present one. The declension
    // ending is cut off to get the adjective's root, gemachten to "gemacht", while the item keeps
    // the full form. Capitals are handled alike and kept: GEMACHTES gives GEMACHT.
    const struct {
        std::uint8_t group;
        const char* participle;
        const char* root;
        const char* specs;
        std::uint8_t cell5;
        const char* items;
    } cases[] = {
        {7, "gemachten", "gemacht", "+GermAdjFromPastPart+TPofS=Verb", 10, "1/2:gemachten"},
        {7, "gemachte", "gemacht", "+GermAdjFromPastPart+TPofS=Verb", 0, "1/1:gemachte"},
        {7, "gemachter", "gemacht", "+GermAdjFromPastPart+TPofS=Verb", 1, "5/1:gemachter"},
        {7, "gemachtem", "gemacht", "+GermAdjFromPastPart+TPofS=Verb", 4, "5/3:gemachtem"},
        {7, "GEMACHTES", "GEMACHT", "+GermAdjFromPastPart+TPofS=Verb", 0, "7/1:GEMACHTES"},
        {8, "machenden", "machend", "+GermAdjFromPresPart+TPofS=Verb", 10, "1/2:machenden"},
        // No declension ending: the undeclined form's item.
        {7, "gemacht", "gemacht", "+GermAdjFromPastPart+TPofS=Verb", 9, "1/5:gemacht"},
    };
    for (const auto& c : cases) {
        CAnalyzedWordRef participles;
        CEntryHandle entry = DictEntry("machen", kPosVerb, 1);
        // Cell 5 starts at 9, a value that the rows with a declension ending do not expect, so
        // they show that it was rewritten. The row without an ending expects 9 still.
        entry.AttributesRef().SetAt(5, 9);
        entry.TaggedTextsRef().Append(CFormItem(0, c.group, 2, c.participle));
        participles.AddEntry(entry);
        CLangString text(c.participle, kLangGerman);
        // Starts out true, unlike the flag above, because the list already holds a reading. That
        // verb entry is itself turned into the adjective, which is why the checks read entry 0.
        bool yes = true;
        EXPECT_TRUE(German().AddDerivedReadings(text, participles, yes));
        EXPECT_EQ(Text(participles.GetEntryRoot(0)), c.root) << c.participle;
        EXPECT_EQ(participles.GetEntryPartOfSpeech(0, false), kPosAdjective) << c.participle;
        EXPECT_EQ(Text(participles.GetEntryAt(0).GetSurface()), c.participle);
        EXPECT_EQ(Text(participles.GetEntryAt(0).GetAttrSpecs().ToString()), c.specs);
        EXPECT_EQ(participles.GetEntryAttribute(0, 5), c.cell5) << c.participle;
        EXPECT_EQ(Items(participles, 0), c.items) << c.participle;
        EXPECT_EQ(Text(text.GetText()), c.root);
    }
}

TEST_F(GermanInflectorTest, VerbsRecordTheNonFiniteFormsEqualToTheRoot) {
    CWordBaseRef word(kLangGerman, kLangEnglish);
    word.AddEntry(DictEntry("machen", kPosVerb, 1));
    word.AddEntry(DictEntry("anfangen", kPosVerb, 1, kSeparable));
    word.AddEntry(DictEntry("Haus", kPosNoun, 1));
    // With -1 the entries 0 to 2 are filled in one call. Cell 1 is a mask in which bit n - 1
    // stands for form n. Of machen's three non-finite forms only the first equals the root, giving
    // 1. The noun's paradigm changes form 2 alone, so bits 0, 2, 3, 4 and 5 are set: 0b111101.
    EXPECT_TRUE(German().SetClassAttributes(word, -1));
    EXPECT_EQ(word.GetEntryAttribute(0, 1), 1) << "form 1 is the root";
    EXPECT_EQ(word.GetEntryAttribute(1, 1), 1) << "with its particle in front";
    EXPECT_EQ(word.GetEntryAttribute(2, 1), 0b111101) << "a noun keeps its class's record";

    std::uint8_t mask = 0;
    // The numbers are the entry's index, from 0, and the group, from 1. "gemacht" is form 2 of
    // group 1, hence bit 1.
    EXPECT_TRUE(German().SpecialForm("gemacht", word, 0, 1, mask));
    EXPECT_EQ(mask, 0b10);
    EXPECT_FALSE(German().SpecialForm("Gemacht", word, 0, 1, mask)) << "exact";
    // In v.pres the slots 3 and 5 are both "t", so one surface form sets bits 2 and 4.
    EXPECT_TRUE(German().SpecialForm("anfangt", word, 1, 2, mask)) << "particle in front";
    EXPECT_EQ(mask, 0b10100);
    EXPECT_TRUE(German().SpecialForm("fangt", word, 1, 2, mask)) << "or apart";
}

} // namespace
