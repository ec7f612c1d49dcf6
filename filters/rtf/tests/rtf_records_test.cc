/*
 * Checks the font list that BuildFontList derives from an MDF font table, and the lookups in the
 * finished font and style lists. The font tests fill a table, build the list from it and compare
 * the RTF numbers given out. A lookup without a match is expected to return a default record, so
 * the tests read that record's fields where an error might be looked for.
 */
#include "filters/rtf/rtf_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/tests/mdf_test_support.h"

namespace {

struct Font {
    std::uint16_t index;
    const char* name;
    const char* family;
    const char* source;
};

// A table whose list positions hold `fonts` in the order given.
void Fill(CMdfFontTable& table, const std::vector<Font>& fonts) {
    // Goes from last to first: the wanted order comes out only because a newly set entry lands
    // ahead of the earlier ones.
    for (auto it = fonts.rbegin(); it != fonts.rend(); ++it) {
        table.SetAt(it->index, CMdfFontEntry(CDynString(it->name), CDynString(it->family), 20,
                                             CDynString(it->source)));
    }
}

TEST(RtfRecordsTest, FontsFromAnRtfSourceKeepTheirNumbersAndComeFirst) {
    CMdfFontTable table;
    Fill(table, {{1, "Arial", "swiss", ""},
                 {2, "Times", "roman", "3\\fcharset0 Times;"},
                 {5, "Symbol", "", ""},
                 {6, "Courier", "modern", "7"}});
    RtfFontList fonts;
    ASSERT_TRUE(BuildFontList(fonts, table));
    ASSERT_EQ(fonts.GetCount(), 4u);
    // Sources "3..." and "7" fix the numbers 3 and 7; the fonts without a source then count on
    // from the highest, so Arial gets 8 and Symbol 9. The family gains an "f", an empty one
    // becomes "fnil", and the closing ";" of a source is dropped.
    const struct {
        std::int16_t rtf;
        std::int16_t mdf;
        const char* family;
        const char* extra;
    } expected[] = {
        {3, 2, "froman", "\\fcharset0 Times"},
        {7, 6, "fmodern", ""},
        {8, 1, "fswiss", ""},
        {9, 5, "fnil", ""},
    };
    for (std::uint32_t k = 0; k < 4; ++k) {
        const RtfFontRecord& font = fonts.GetAt(k);
        EXPECT_EQ(font.rtfNumber, expected[k].rtf) << k;
        EXPECT_EQ(font.mdfIndex, expected[k].mdf) << k;
        EXPECT_EQ(Text(font.family), expected[k].family) << k;
        EXPECT_EQ(Text(font.extra), expected[k].extra) << k;
        EXPECT_EQ(font.size, 20) << k;
    }
    EXPECT_EQ(Text(FindFontRecord(fonts, 6).name), "Courier");
    // The lookup goes by MDF index: 3 is the RTF number of Times, but no font has it as its index.
    const RtfFontRecord none = FindFontRecord(fonts, 3);
    EXPECT_EQ(none.mdfIndex, -1);
    EXPECT_EQ(none.size, 24);
    EXPECT_EQ(none.rtfNumber, 0);
}

TEST(RtfRecordsTest, WithoutSourcesFontsAreNumberedFromOne) {
    CMdfFontTable table;
    Fill(table, {{4096, "A", "", ""}, {4097, "B", "", ""}, {4098, "C", "", ""}});
    RtfFontList fonts;
    // A leftover record, which would make the count 4 if BuildFontList only appended.
    fonts.Add(RtfFontRecord());
    ASSERT_TRUE(BuildFontList(fonts, table));
    ASSERT_EQ(fonts.GetCount(), 3u) << "the list is rebuilt";
    for (std::int16_t k = 0; k < 3; ++k) {
        EXPECT_EQ(fonts.GetAt(k).rtfNumber, k + 1);
    }
    CMdfFontTable empty;
    ASSERT_TRUE(BuildFontList(fonts, empty));
    EXPECT_EQ(fonts.GetCount(), 0u);
}

TEST(RtfRecordsTest, StylesAreFoundByNumber) {
    RtfStyleList styles;
    RtfStyleRecord heading;
    heading.number = 3;
    heading.name = CDynString("heading 1");
    styles.Add(heading);
    EXPECT_EQ(Text(FindStyleRecord(styles, 3).name), "heading 1");
    const RtfStyleRecord none = FindStyleRecord(styles, 4);
    EXPECT_EQ(none.number, 0);
    EXPECT_EQ(Text(none.kind), "s");
    EXPECT_EQ(styles.GetAt(9).number, 0) << "past the count: the empty record";
}

} // namespace
