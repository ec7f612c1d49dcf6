/*
 * Drives AnalyzeNumberToken with one token at a time and compares everything it can change: the
 * text, both flags and the three vectors. Check does this for each table row, starting from zeroed
 * vectors and cleared flags. The last test calls the function directly, because it needs flags
 * that are set beforehand.
 */
#include "surface/services/number_token.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "surface/services/tests/cells.h"

namespace {

std::string Text(const CDynString& s) {
    return std::string(s.GetStr(), s.GetLength());
}

struct NumberCase {
    std::int32_t language;
    const char* text;
    const char* after;
    std::uint8_t ordinal;
    std::uint8_t hour;
    // Expected value of cell 1 of the verb vector: 4 for the text "1", 32 for any other text.
    std::uint8_t verbCell1;
    // The noun and the number vector always get the same cells.
    Cells cells;
};

// Each row gets fresh vectors, since the function only ORs values in and leftovers from an earlier
// row would mix with the new ones.
void Check(const NumberCase& c) {
    CByteVector noun = AttrVector();
    CByteVector verb = AttrVector();
    CByteVector number = AttrVector();
    CDynString text(c.text);
    std::uint8_t ordinal = 0;
    std::uint8_t hour = 0;
    AnalyzeNumberToken(noun, verb, number, text, c.language, ordinal, hour);
    // Labelled with the row's own text, because `text` may have lost its suffix or been rewritten
    // by now.
    const std::string row = std::to_string(c.language) + " " + c.text;
    EXPECT_EQ(Text(text), c.after) << row;
    EXPECT_EQ(ordinal, c.ordinal) << row;
    EXPECT_EQ(hour, c.hour) << row;
    EXPECT_EQ(CellsOf(noun), c.cells) << row;
    EXPECT_EQ(CellsOf(number), c.cells) << row;
    // The other eight cells stay zero, so a stray write to one of them fails the comparison.
    Cells verbCells{};
    verbCells[1] = c.verbCell1;
    EXPECT_EQ(CellsOf(verb), verbCells) << row;
}

TEST(NumberTokenTest, TheNumberOne) {
    const NumberCase cases[] = {
        {kLangEnglish, "1", "1", 0, 0, 4, {0, 1}},
        {kLangSpanish, "1", "1", 0, 0, 4, {0, 3}},
        {kLangFrench, "1", "1", 0, 0, 4, {0, 3}},
        {kLangItalian, "1", "1", 0, 0, 4, {0, 3}},
        {kLangPortuguese, "1", "1", 0, 0, 4, {0, 3}},
        {kLangGerman, "1", "1", 0, 0, 4, {0, 15, 15, 15}},
        {kLangDefault, "1", "1", 0, 0, 4, {}},
    };
    for (const NumberCase& c : cases) {
        Check(c);
    }
}

TEST(NumberTokenTest, OtherNumbersAndOrdinals) {
    // "01" is not the text "1" and takes the 32 path. In English the 2 is added before the suffix
    // is looked at, so "st" alone still fills cell 1. In Portuguese the 12 is added only when no
    // suffix matches, so "\xBA" alone leaves the cells empty.
    const NumberCase cases[] = {
        {kLangEnglish, "21st", "21", 1, 0, 32, {0, 2}},
        {kLangEnglish, "2nd", "2", 1, 0, 32, {0, 2}},
        {kLangEnglish, "3rd", "3", 1, 0, 32, {0, 2}},
        {kLangEnglish, "11th", "11", 1, 0, 32, {0, 2}},
        {kLangEnglish, "st", "st", 0, 0, 32, {0, 2}},
        {kLangEnglish, "1ST", "1ST", 0, 0, 32, {0, 2}},
        {kLangEnglish, "01", "01", 0, 0, 32, {0, 2}},
        {kLangSpanish, "12", "12", 0, 0, 32, {0, 12}},
        {kLangItalian, "1st", "1st", 0, 0, 32, {0, 12}},
        {kLangGerman, "7", "7", 0, 0, 32, {0, 0, 0, 0, 15}},
        {kLangFrench, "1er", "1", 1, 0, 32, {0, 1}},
        {kLangFrench, "1\xE8re", "1", 1, 0, 32, {0, 2}},
        {kLangFrench, "2\xE8me", "2", 1, 0, 32, {0, 2}},
        {kLangFrench, "3e", "3", 1, 0, 32, {0, 3}},
        {kLangFrench, "12", "12", 0, 0, 32, {0, 12}},
        // "re" ends in "e" without a digit before it: no ordinal, no 12.
        {kLangFrench, "1re", "1re", 0, 0, 32, {}},
        {kLangPortuguese, "1\xBA", "1", 1, 0, 32, {0, 1}},
        {kLangPortuguese, "2\xAA", "2", 1, 0, 32, {0, 2}},
        {kLangPortuguese, "\xBA", "\xBA", 0, 0, 32, {}},
        {kLangDefault, "21st", "21st", 0, 0, 32, {}},
    };
    for (const NumberCase& c : cases) {
        Check(c);
    }
}

TEST(NumberTokenTest, PortugueseTimes) {
    // "9h" has no minutes, and "00" is put in before the digit test. "10h3a" splits into "10" and
    // "3a", fails that test and keeps its text. The 12 is there either way, as it is added before
    // the time form is tried.
    const NumberCase cases[] = {
        {kLangPortuguese, "10h30", "10:30", 0, 1, 32, {0, 12}},
        {kLangPortuguese, "9h", "9:00", 0, 1, 32, {0, 12}},
        {kLangPortuguese, "9H15", "9:15", 0, 1, 32, {0, 12}},
        {kLangPortuguese, "10h3a", "10h3a", 0, 0, 32, {0, 12}},
        {kLangPortuguese, "2005", "2005", 0, 0, 32, {0, 12}},
        {kLangFrench, "10h30", "10h30", 0, 0, 32, {0, 12}},
    };
    for (const NumberCase& c : cases) {
        Check(c);
    }
}

TEST(NumberTokenTest, FlagsAreOnlyEverSet) {
    CByteVector noun = AttrVector();
    CByteVector verb = AttrVector();
    CByteVector number = AttrVector();
    CDynString text("12");
    // Both flags start at 1 and "12" is neither ordinal nor time, so a function that cleared them
    // would fail here.
    std::uint8_t ordinal = 1;
    std::uint8_t hour = 1;
    AnalyzeNumberToken(noun, verb, number, text, kLangEnglish, ordinal, hour);
    EXPECT_EQ(ordinal, 1);
    EXPECT_EQ(hour, 1);
}

} // namespace
