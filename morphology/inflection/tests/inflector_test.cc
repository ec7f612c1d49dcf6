/*
 * Exercises the inflector itself: how a change pattern rewrites a word, how a class, group and
 * form lead to an ending, and how the result is used to recognise forms and fill in attributes.
 * Most tests run over one small English source that is compiled, written and loaded anew for each
 * test. The last two build the table image by hand, to reach contents that the compiler does not
 * produce or to keep the image minimal. The inflector keeps the class selected last, so the order
 * of calls within a test can matter.
 */
#include "morphology/inflection/inflector.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "model/word_base_ref.h"
#include "morphology/inflection/tests/inflection_image.h"
#include "morphology/inflection/tests/inflector_fixture.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// English verbs: the regular class, the doubling class and be; a class for
// each kind of ending token; a noun class with an absent group.
const std::vector<std::string>& EnglishSource() {
    // The slots after the colon are forms 1 to 6. A "-" leaves a slot empty, and the lookup goes
    // on to the parent named after "<" or, at the end of the chain, gives the root. So v.dbl
    // writes only forms 3 to 5 and takes the "s" of form 2 from v.reg. A comma separates tokens,
    // and each ending token goes with the stem token at the same position.
    static const std::vector<std::string> lines = {
        "language English",
        "labels Verb \"Inf|3sg|Past|PPart|Ger\"",
        "paradigm v.reg stem $ : - s ed ed ing -",
        "paradigm v.dbl < v.reg stem -$ : - - --ed --ed --ing -",
        "paradigm be stem be! : - @be @was been being -",
        "paradigm tokens stem $ : er ! !! &er `ish x,y",
        "paradigm two stem y$,% : i,un - - - - -",
        "paradigm vowel stem oo,$ : ee,s - - - - -",
        "class Verb 1 want",
        "  g1 v.reg",
        "  attrs 1=1",
        "class Verb 2 stop",
        "  g1 v.dbl",
        "class Verb 32 be",
        "  g1 be",
        "class Adj. 1 tokens",
        "  g1 tokens",
        "class Adj. 2 two",
        "  g1 two",
        "class Noun 1 vowel",
        "  groups vowel",
        "  g2 -",
        "  g3 0",
        "  g4 < vowel stem $ : #g1F2 - - - - -",
    };
    return lines;
}

// Gives each test its own inflector, so a class selected in one test is not still current in the
// next.
class InflectorTest : public InflectorFixture {
protected:
    void SetUp() override {
        InflectorFixture::SetUp();
        Build(EnglishSource(), kLangEnglish);
        english_ = Make(kLangEnglish);
        // A fatal failure in SetUp keeps the test body from running, so English() is not used on
        // tables that failed to load.
        ASSERT_EQ(english_.GetStatus(), 0);
    }

    CInflector& English() { return *english_.Get(); }

    CInflectorRef english_;
};

// In "-$" the "-" stands for the last letter, and each "-" of the replacement writes it again:
// stop with "--ed" gives sto, pp, ed. "$" is the end of the word, "%" its start, and "go!" matches
// the whole word. A pattern without an anchor changes one occurrence, and here not the last: the
// middle e of entender, the first r of correr. As a replacement, "*" removes the matched part,
// while an empty text leaves the word as it was.
TEST_F(InflectorTest, ThePatternLanguage) {
    const struct {
        const char* word;
        const char* pattern;
        const char* replacement;
        const char* expected;
    } cases[] = {
        {"stop", "-$", "--ed", "stopped"}, {"walk", "$", "ed", "walked"},
        {"x", "%", "un", "unx"},           {"entender", "e", "ie", "entiender"},
        {"perder", "e", "ie", "pierder"},  {"correr", "r", "x", "coxrer"},
        {"anything", "*", "new", "new"},   {"hablar", "ar$", "o", "hablo"},
        {"vivir", "ar$", "o", "vivir"},    {"casa", "a$", "as{x|y}", "casas"},
        {"hablar", "ar$", "*", "habl"},    {"hablar", "ar$", "", "hablar"},
        {"go", "go!", "went", "went"},     {"go", "go!", "", "go"},
        {"word", "xyz", "abc", "word"},    {"", "-$", "--ed", ""},
    };
    for (const auto& c : cases) {
        const CLangString changed =
            English().ApplyChange(CLangString(c.word, kLangSpanish), c.pattern, c.replacement);
        EXPECT_EQ(Text(changed.GetText()), c.expected)
            << c.word << " " << c.pattern << " " << c.replacement;
        // The word is Spanish and the inflector English: the result keeps the language of the
        // word.
        EXPECT_EQ(changed.GetLanguage(), kLangSpanish);
    }
}

// Two kinds of failure are kept apart. A form that the tables or the features rule out comes back
// as an empty text with ok clear ("- !"), while a group, form or class that cannot be looked up
// leaves the root in place with ok clear ("want !"). An empty form with ok set ("-") is a valid
// answer. With two tokens the second works on the result of the first: happy becomes happi, then
// unhappi; foot becomes feet, then feets.
TEST_F(InflectorTest, GeneratesTheFormsOfAClass) {
    const CLexEntryRef want = LexEntry(kPosVerb, 1);
    const CLexEntryRef stop = LexEntry(kPosVerb, 2);
    const CLexEntryRef be = LexEntry(kPosVerb, 32);
    const CLexEntryRef tokens = LexEntry(kPosAdjective, 1);
    const CLexEntryRef vowel = LexEntry(kPosNoun, 1);
    const struct {
        // Binding a temporary to this member in the braced list extends its life to that of cases,
        // so the entries made in place are still valid in the loop.
        const CLexEntryRef& entry;
        const char* root;
        std::uint8_t group;
        std::uint8_t form;
        const char* expected;
    } cases[] = {
        {want, "want", 1, 1, "want"}, // the chain ends: the root, ok
        {want, "want", 1, 3, "wanted"},
        {stop, "stop", 1, 2, "stops"}, // from the parent, under its stem rule
        {stop, "stop", 1, 3, "stopped"},
        {stop, "stop", 1, 5, "stopping"},
        {be, "be", 1, 2, "@be"},
        {be, "be", 1, 4, "been"},
        {tokens, "happy", 1, 1, "happyer"},
        {LexEntry(kPosAdjective, 2), "happy", 1, 1, "unhappi"}, // two tokens
        {tokens, "happy", 1, 2, "- !"},                         // "!": the form does not exist
        {tokens, "happy", 1, 3, "-"},                           // "!!": an empty form
        {tokens, "big", 1, 4, "bigger"},                        // '&' doubles the last letter
        {tokens, "happy", 1, 5, "happy"},                       // a backquote token: nothing here
        {tokens, "happy", 1, 6, "happy !"},                     // two tokens, one stem token left
        {vowel, "foot", 1, 1, "feets"},                         // two tokens
        {vowel, "foot", 2, 1, "- !"},                           // group entry 255
        {vowel, "foot", 3, 1, "foot !"},                        // group entry 0
        {vowel, "foot", 4, 1, "foot"},                          // #g1F2: group 1 form 2, chain ends
        {vowel, "foot", 4, 2, "foot"},                          // the parent's empty slot
        {want, "want", 0, 1, "want !"},
        {want, "want", 25, 1, "want !"},
        {want, "want", 1, 0, "want !"},
        {want, "want", 1, 7, "want !"}, // form 7 would read the parent slot
        {want, "want", 1, 8, "want !"},
        {LexEntry(kPosVerb, 3), "x", 1, 1, "x !"},      // no such class
        {LexEntry(kPosVerb, 0), "x", 1, 1, "x !"},      // no inflection
        {LexEntry(kPosVerb, 0xFF), "lit", 1, 1, "lit"}, // literal: group 1 form 1
        {LexEntry(kPosVerb, 0xFF), "lit", 1, 2, "lit !"},
        // Feature bit 1 keeps a verb to group 1 and forms 3 and 6.
        {LexEntry(kPosVerb, 1, 2), "rain", 1, 2, "rains"},
        {LexEntry(kPosVerb, 1, 2), "rain", 2, 1, "- !"},
    };
    for (const auto& c : cases) {
        // The casts to int make the numbers readable, since a std::uint8_t would be streamed as a
        // character.
        EXPECT_EQ(Generate(English(), c.entry, c.root, c.group, c.form), c.expected)
            << c.root << " " << int{c.group} << "/" << int{c.form};
    }
}

// These calls build on one another. Tag 0 is refused before anything changes, so the attributes of
// class 1 stay current, whereas a missing class clears them. Asking for the same missing class
// again must still fail and not pass as the class already selected.
TEST_F(InflectorTest, SelectsClassesAndTheirAttributes) {
    EXPECT_TRUE(English().SelectForm(kPosVerb, 1));
    EXPECT_EQ(English().GetCurrentAttributes().GetAt(1), 1);
    EXPECT_FALSE(English().SelectForm(kPosVerb, 0)) << "tag 0";
    EXPECT_EQ(English().GetCurrentAttributes().GetAt(1), 1) << "tag 0 changes nothing";
    EXPECT_FALSE(English().SelectForm(22, 1));
    EXPECT_FALSE(English().SelectForm(kPosVerb, 200));
    EXPECT_TRUE(English().GetCurrentAttributes().IsEmpty());
    EXPECT_FALSE(English().SelectForm(kPosVerb, 200)) << "a missing class twice";
    EXPECT_TRUE(English().SelectForm(kPosUnknown, 1));
}

// Paradigms are numbered from 1 in source order, so 2 is v.dbl. Index 0 is its stem pattern and
// the others are its forms. RuleText does not follow the parent: form 1 reads as empty. Labels
// also count from 1, and a position outside the five gives an empty text.
TEST_F(InflectorTest, RuleTextsAndLabels) {
    EXPECT_EQ(Text(English().RuleText(2, 0)), "-$");
    EXPECT_EQ(Text(English().RuleText(2, 3)), "--ed");
    EXPECT_EQ(Text(English().RuleText(2, 1)), "") << "an empty slot";
    EXPECT_EQ(Text(English().RuleText(99, 1)), "") << "no such paradigm";
    EXPECT_EQ(Text(English().ListItem(kPosVerb, 1)), "Inf");
    EXPECT_EQ(Text(English().ListItem(kPosVerb, 5)), "Ger");
    EXPECT_EQ(Text(English().ListItem(kPosVerb, 0)), "");
    EXPECT_EQ(Text(English().ListItem(kPosVerb, 6)), "");
    EXPECT_EQ(Text(English().ListItem(22, 1)), "");
}

// An index of -1 covers the whole word. An entry whose class is missing gets marked, while tag 0
// just means that there is no class to look up and leaves the entry unmarked. The call returns
// true in each case, so the mark is the only sign of a missing class.
TEST_F(InflectorTest, ClassAttributesGoToTheEntriesOfAWord) {
    CWordBaseRef word(kLangEnglish, kLangSpanish);
    word.AddEntry(DictEntry("want", kPosVerb, 1));
    word.AddEntry(DictEntry("zorp", kPosVerb, 200)); // no such class
    word.AddEntry(DictEntry("want", kPosVerb, 0));
    word.AddEntry(DictEntry("want", kPosVerb, 1, 0, "a note"));
    EXPECT_TRUE(English().SetClassAttributes(word, -1));
    EXPECT_EQ(word.GetEntryAttribute(0, 1), 1);
    EXPECT_EQ(word.IsEntryMarked(0), 0);
    EXPECT_EQ(word.IsEntryMarked(1), 1);
    EXPECT_EQ(word.IsEntryMarked(2), 0);
    EXPECT_EQ(word.GetEntryAttribute(3, 1), 0) << "a note counts as part of speech 11";

    CWordBaseRef one(kLangEnglish, kLangSpanish);
    one.AddEntry(DictEntry("zorp", kPosVerb, 200));
    one.AddEntry(DictEntry("want", kPosVerb, 1));
    EXPECT_TRUE(English().SetClassAttributes(one, 1));
    EXPECT_EQ(one.IsEntryMarked(0), 0) << "only entry 1 is seen";
    EXPECT_EQ(one.GetEntryAttribute(1, 1), 1);
    EXPECT_TRUE(English().SetClassAttributes(one, 7));
    EXPECT_EQ(one.IsEntryMarked(0), 0) << "an index beyond the entries sees none";
}

// Form n sets bit n-1 of the mask: wanted is form 3 and form 4 of want, which gives 0b1100. The
// same variable serves all the calls, so the 0b100 for were also shows that bits of an earlier
// match do not remain.
TEST_F(InflectorTest, FormsOfAnEntryThatEqualAWord) {
    CWordBaseRef word(kLangEnglish, kLangSpanish);
    word.AddEntry(DictEntry("want", kPosVerb, 1));
    word.AddEntry(DictEntry("be", kPosVerb, 32));
    word.AddEntry(DictEntry("Wanted", kPosNoun, 0xFF));
    std::uint8_t mask = 0;
    EXPECT_TRUE(English().SpecialForm("wanted", word, 0, 1, mask));
    EXPECT_EQ(mask, 0b1100) << "past and participle";
    EXPECT_FALSE(English().SpecialForm("Wanted", word, 0, 1, mask)) << "case counts";
    EXPECT_TRUE(English().SpecialForm("were", word, 1, 1, mask));
    EXPECT_EQ(mask, 0b100) << "@was";
    EXPECT_TRUE(English().SpecialForm("are", word, 1, 1, mask));
    EXPECT_EQ(mask, 0b10) << "@be";
    EXPECT_FALSE(English().SpecialForm("@be", word, 1, 1, mask));
    EXPECT_TRUE(English().SpecialForm("Wanted", word, 2, 1, mask)) << "a literal: its root";

    // ForEachForm stores the mask as attribute 1 of the entry, where SpecialForm hands it back to
    // the caller.
    EXPECT_TRUE(English().ForEachForm("wanted", word, 0));
    EXPECT_EQ(word.GetEntryAttribute(0, 1), 0b1100);
    EXPECT_FALSE(English().ForEachForm("wants", word, 1));
    // English pronouns have no form groups, so the word is compared with the root alone, and there
    // el matches él.
    CWordBaseRef pronoun(kLangEnglish, kLangSpanish);
    pronoun.AddEntry(DictEntry("él", kPosPronoun, 1));
    EXPECT_TRUE(English().ForEachForm("el", pronoun, 0)) << "no groups: the root, accents aside";
}

// A vowel counts when the next character exists and is not a vowel. In banana the first two count
// and the last has nothing after it; in idea only the i before d counts. An accented capital is a
// vowel, as in Ésta, but the y of rhythm is not.
TEST_F(InflectorTest, VowelEndsCountVowelsBeforeOtherCharacters) {
    const struct {
        const char* word;
        std::uint8_t count;
    } cases[] = {{"", 0},     {"a", 0},      {"casa", 1}, {"stop", 1},
                 {"idea", 1}, {"banana", 2}, {"Ésta", 1}, {"rhythm", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(English().CountVowelEnds(c.word), c.count) << c.word;
    }
}

// Tables that the compiler never writes: references to no paradigm, to no
// form, and a parent chain that loops.
TEST_F(InflectorFixture, ReferencesToNothingAreNeverRead) {
    // The group table gives the four groups of the class: paradigm 1, no paradigm, an absent group
    // (255) and paradigm 2. The digit after "#x" names the group that a reference goes to, and the
    // one after F the form.
    InflectionImage image;
    image.rows[kPosNoun].class_base = 1;
    image.group_offsets = {0, 0};
    image.group_table = {1, 0, 255, 2};
    const std::uint16_t stem = image.Text("$");
    image.stem_rules = {stem};
    // Returns the number of the new ending counted from 1, because 0 in a paradigm slot means that
    // the slot is empty.
    auto ending = [&](const char* text) {
        image.endings.push_back({0, 1, image.Text(text)});
        return static_cast<std::uint16_t>(image.endings.size());
    };
    const std::uint16_t to_empty = ending("#x2");
    const std::uint16_t to_absent = ending("#x3");
    const std::uint16_t to_form9 = ending("#x4F9");
    const std::uint16_t to_group0 = ending("#x0");
    const std::uint16_t to_loop = ending("#x4F1");
    // Paradigm 1 ends its chain with a parent of 0; paradigm 2 is its own
    // parent.
    image.paradigms = {{1, to_empty, to_absent, to_form9, to_group0, 0, to_loop, 0},
                       {1, 0, 0, 0, 0, 0, 0, 2}};
    image.attributes = {{}, {}};
    Write(image.Build(), kLangEnglish);
    CInflectorRef english = Make(kLangEnglish);
    ASSERT_EQ(english.GetStatus(), 0);
    const CLexEntryRef noun = LexEntry(kPosNoun, 1);
    const struct {
        std::uint8_t group;
        std::uint8_t form;
        const char* expected;
    } cases[] = {
        {1, 1, "root !"}, // to a group without a paradigm
        {1, 2, "- !"},    // to an absent group
        {1, 3, "root !"}, // to form 9
        {1, 4, "root !"}, // to group digit 0
        {1, 5, "root"},   // parent 0 ends the chain
        {1, 6, "root"},   // six steps round the loop end the walk
        {4, 3, "root"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Generate(*english.Get(), noun, "root", c.group, c.form), c.expected)
            << int{c.group} << "/" << int{c.form};
    }
}

// Labels are counted by the texts between the bars, not by the bars: the leading bar and the
// doubled one add no empty label, so Past is number 2.
TEST_F(InflectorFixture, LabelListsSkipRunsOfBars) {
    InflectionImage image;
    image.rows[kPosVerb].labels = "|Inf||Past|";
    image.group_offsets = {0};
    image.group_table = {0};
    image.attributes = {{}};
    Write(image.Build(), kLangEnglish);
    CInflectorRef english = Make(kLangEnglish);
    EXPECT_EQ(Text(english.Get()->ListItem(kPosVerb, 1)), "Inf");
    EXPECT_EQ(Text(english.Get()->ListItem(kPosVerb, 2)), "Past");
    EXPECT_EQ(Text(english.Get()->ListItem(kPosVerb, 3)), "");
}

} // namespace
