/*
 * Checks the font table, which pairs each font with an index and keeps the newest at position 0.
 * Fonts arrive by SetAt, with the index a file gave them, or by FindOrAdd, which first looks for
 * an equal font and only then hands out the next index. That index starts at 4096 and moves past
 * any higher one that was set. The written font codes show the same order and indexes.
 */
#include <string>

#include <gtest/gtest.h>

#include "documents/mdf_font_table.h"
#include "documents/mdf_status.h"
#include "documents/tests/mdf_test_support.h"

namespace {

CMdfFontEntry Font(const char* name, std::int32_t size) {
    return CMdfFontEntry(CDynString(name), CDynString(), size, CDynString());
}

TEST(MdfFontTableTest, AddedFontsAreNumberedFrom4096AndFoundAgain) {
    CMdfFontTable fonts;
    EXPECT_EQ(fonts.FindOrAdd(Font("Arial", 20)), 4096);
    EXPECT_EQ(fonts.FindOrAdd(Font("Arial", 20)), 4096);
    // Another size makes another font, so the next index is used.
    EXPECT_EQ(fonts.FindOrAdd(Font("Arial", 24)), 4097);
    EXPECT_EQ(fonts.FindOrAdd(CMdfFontEntry(CDynString("Arial"))), 4097) << "a name alone is 24";
    EXPECT_EQ(fonts.GetCount(), 2u);
}

TEST(MdfFontTableTest, FontsOfAFileKeepTheirIndexesAndAreWrittenNewestFirst) {
    CMdfFontTable fonts;
    for (std::uint16_t index : {0, 1, 2}) {
        fonts.SetAt(index, Font(("Font" + std::to_string(index)).c_str(), 24));
    }
    EXPECT_EQ(fonts.GetNextIndex(), 4096) << "file indexes stay below the added ones";
    EXPECT_EQ(fonts.FindOrAdd(Font("Courier", 20)), 4096);
    const char* written[] = {
        "<dh0n4096s\"Courier\"s\"\"n0020s\"\">", "<dh0n0002s\"Font2\"s\"\"n0024s\"\">",
        "<dh0n0001s\"Font1\"s\"\"n0024s\"\">", "<dh0n0000s\"Font0\"s\"\"n0024s\"\">"};
    ASSERT_EQ(fonts.GetCount(), 4u);
    for (std::uint32_t position = 0; position < 4; ++position) {
        EXPECT_EQ(Text(fonts.GetFontCode(position).GetText()), written[position]) << position;
    }
    // Positions run from 0 to 3 here; one past the end gives an empty code.
    EXPECT_TRUE(fonts.GetFontCode(4).IsEmpty());
    fonts.SetAt(1, Font("Times", 24));
    EXPECT_EQ(fonts.GetCount(), 4u) << "an index read again replaces its font";
    EXPECT_EQ(Text(fonts.GetByIndex(1).GetName()), "Times");
    EXPECT_TRUE(fonts.GetByIndex(7) == CMdfFontEntry());
    EXPECT_TRUE(fonts.GetAt(9) == CMdfFontEntry());
}

TEST(MdfFontTableTest, AssignCopiesFontsIndexesOrderAndNextIndex) {
    CMdfFontTable source;
    source.SetAt(3, Font("Times", 24));
    source.SetAt(7, Font("Arial", 20));
    ASSERT_EQ(source.FindOrAdd(Font("Courier", 22)), 4096);
    CMdfFontTable copy;
    copy.SetAt(1, Font("Old", 24));
    copy.Assign(source);
    ASSERT_EQ(copy.GetCount(), 3u);
    // The loop goes one position past the three fonts, so that the answers for a missing position
    // are compared too.
    for (std::uint32_t position = 0; position < 4; ++position) {
        EXPECT_EQ(copy.GetIndexAt(position), source.GetIndexAt(position)) << position;
        EXPECT_TRUE(copy.GetAt(position) == source.GetAt(position)) << position;
    }
    EXPECT_EQ(copy.GetIndexAt(0), 4096);
    EXPECT_EQ(copy.GetIndexAt(3), 0) << "no font there";
    EXPECT_EQ(Text(copy.GetByIndex(1).GetName()), "") << "the old font went";
    // The copy takes over the source's next index: 4096 is Courier's, so the next new font gets
    // 4097.
    EXPECT_EQ(copy.FindOrAdd(Font("Helvetica", 20)), 4097);

    const CMdfFontTable empty;
    copy.Assign(empty);
    EXPECT_EQ(copy.GetCount(), 0u);
    copy.Assign(copy);
    EXPECT_EQ(copy.GetCount(), 0u);
}

TEST(MdfFontTableTest, EntriesAreEqualByTheirSizeAndTexts) {
    const CMdfFontEntry arial(CDynString("Arial"), CDynString("swiss"), 24, CDynString("0"));
    EXPECT_TRUE(arial ==
                CMdfFontEntry(CDynString("Arial"), CDynString("swiss"), 24, CDynString("0")));
    EXPECT_FALSE(arial ==
                 CMdfFontEntry(CDynString("Arial"), CDynString("roman"), 24, CDynString("0")));
    EXPECT_FALSE(arial ==
                 CMdfFontEntry(CDynString("Arial"), CDynString("swiss"), 24, CDynString("1")));
    // Names are compared with case.
    EXPECT_FALSE(arial ==
                 CMdfFontEntry(CDynString("arial"), CDynString("swiss"), 24, CDynString("0")));
}

TEST(MdfFontTableTest, IndexesThatFourDigitsCannotHoldAreRefused) {
    CMdfFontTable fonts;
    fonts.SetAt(9999, Font("Last", 24));
    // One past 9999 is 10000, five digits, which the four-digit field of a written font code has
    // no room for. From here on only a search can succeed; a new font gives -1 and leaves the
    // table as it was.
    EXPECT_EQ(fonts.GetNextIndex(), 10000);
    EXPECT_EQ(fonts.FindOrAdd(Font("Last", 24)), 9999) << "finding still works";
    EXPECT_EQ(fonts.FindOrAdd(Font("New", 24)), -1);
    EXPECT_EQ(fonts.GetStatus(), MDF_MEMORYALLOCERROR);
    EXPECT_EQ(fonts.GetCount(), 1u);
}

} // namespace
