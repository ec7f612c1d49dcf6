/*
 * Runs the sense-text functions over tables of cases and compares the results. ParseSenseText
 * rewrites its text in place, taking the bracket out, and fills a bit mask and a GermanSet;
 * BuildAttributeText goes the other way and appends names for a mask and a set. What a mask bit or
 * set member means depends on the part of speech, so a case gives these together.
 */
#include "dicttools/foreign_sense_text.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "dicttools/foreign_tables.h"

namespace {

// An abbreviation must match as a whole apart from case and outer blanks: "Nou" gives 0, the same
// answer as the empty text.
TEST(ForeignTablesTest, AbbreviationsAreFoundWithoutRegardToCaseOrBlanks) {
    const struct {
        const char* abbreviation;
        int partOfSpeech;
    } cases[] = {
        {"Noun", 1},  {"noun", 1},  {" NOUN ", 1}, {"Verb", 3}, {"adj.", 4}, {"PPro", 14},
        {"Mis2", 15}, {"Phr.", 11}, {"Note", 21},  {"Unk.", 0}, {"Nou", 0},  {"", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PartOfSpeechOfAbbreviation(c.abbreviation), c.partOfSpeech) << c.abbreviation;
    }
}

struct ParseCase {
    std::uint8_t partOfSpeech;
    std::string text;
    std::string expectedText;
    std::uint32_t mask;
    std::string german; // the members, as a list "1,5"
};

// Lists the members in rising order whatever order they were set in: 12 then 5 gives "5,12". An
// empty set gives an empty string.
std::string Members(const GermanSet& german) {
    std::string list;
    for (std::size_t member = 0; member < german.size(); ++member) {
        if (german.test(member)) {
            list += (list.empty() ? "" : ",") + std::to_string(member);
        }
    }
    return list;
}

TEST(ParseSenseTextTest, BracketsGiveTheMaskTheGermanSetAndTheQuotedSpecifications) {
    // In "[Animate+Human+]" the skipped character is the "A"; the remaining "nimate" matches no
    // name, so bit 14 alone is set. Without a "]" the bracket runs to the end of the text.
    const ParseCase cases[] = {
        {1, "casa", "casa", 0, ""},
        // The character after "[" is skipped; a name counts when "+" ends it.
        {1, "perro [ Animate+Human+]", "perro ", (1u << 0) | (1u << 14), ""},
        {1, "perro [Animate+Human+]", "perro ", 1u << 14, ""},
        {1, "perro [ Animate]", "perro ", 0, ""},
        // Names are looked up for the sense's part of speech only, any
        // part of speech for 0.
        {3, "ir [ Human+Reversible+]", "ir ", 1u << 0, ""},
        {0, "x [ Human+]", "x ", 1u << 14, ""},
        // Quoted pieces survive as the bracket's text.
        {1, "casa [ Human+\"+Gen=f\"]", "casa [+Gen=f]", 1u << 14, ""},
        {1, "casa [ \"a\" \"b\" \"c]", "casa [a;b]", 0, ""},
        {1, "casa [ \"\"]", "casa ", 0, ""},
        // Plural classes of a noun: 1 to 127; others are ignored.
        {1, "Haus [ Neuter+=5=12", "Haus ", 1u << 13, "5,12"},
        {1, "Haus [ Neuter+=0=-3=128=200=x=127", "Haus ", 1u << 13, "127"},
        {1, "Haus [ =+7", "Haus ", 0, "7"},
        // Separable prefixes of a verb: every name is empty, so only an
        // empty item names them, all 56 at once.
        {3, "geben [ Separable+=", "geben ", 1u << 6,
         "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,"
         "19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,"
         "34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,"
         "49,50,51,52,53,54,55"},
        {3, "geben [ Separable+=ab=an", "geben ", 1u << 6, ""},
        {1, "casa []", "casa ", 0, ""},
        {1, "casa [", "casa ", 0, ""},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        // The mask and the set start with leftovers, so a case expecting 0 and no members passes
        // only if the parser clears both.
        std::uint32_t mask = 12345;
        GermanSet german;
        german.set(99);
        ParseSenseText(c.partOfSpeech, text, mask, german);
        EXPECT_EQ(text, c.expectedText);
        EXPECT_EQ(mask, c.mask);
        EXPECT_EQ(Members(german), c.german);
    }
}

TEST(BuildAttributeTextTest, RowsInTableOrderThenTheGermanSet) {
    GermanSet none;
    GermanSet classes;
    classes.set(12).set(5);
    GermanSet allPrefixes;
    for (std::size_t index = 0; index < SeparablePrefixTable.size(); ++index) {
        allPrefixes.set(index);
    }
    // One bit can give two names, as bit 0 does for part of speech 1, and bit 14 is "+Human" for 1
    // but nothing for 2. Of the classes 5 and 12 the lower is the one written.
    const struct {
        std::uint8_t partOfSpeech;
        std::uint32_t mask;
        GermanSet german;
        std::string expected;
    } cases[] = {
        {1, 1u << 0, none, "+<Slot 0>+Animate"},
        {1, (1u << 14) | (1u << 26), none, "+Human+AspiratedH+StressedA"},
        {2, 1u << 14, none, ""},
        {3, 1u << 9, none, "+AspiratedH+ForceGE"},
        {0, 0xffffffffu, none, ""},
        {1, 0, classes, "+GerNounPl=5"},
        {3, 1u << 6, allPrefixes, "+Separable"},
        {3, 0, classes, ""},
        {4, 0, classes, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // Text already present must stay in front of what is appended.
        std::string text = "+Kept";
        BuildAttributeText(c.partOfSpeech, c.mask, c.german, text);
        EXPECT_EQ(text, "+Kept" + c.expected);
    }
}

} // namespace
