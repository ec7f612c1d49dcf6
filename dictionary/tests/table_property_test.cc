/*
 * Checks how property lists grow and answer out-of-range reads, and how a table looks up its
 * properties by number, even when its files could not be opened.
 */
#include "dictionary/table_property.h"

#include <gtest/gtest.h>

#include "dictionary/isam_table.h"
#include "dictionary/table_record.h"

namespace {

TEST(TablePropertyTest, ListsAnswerTheDefaultPropertyOutOfRange) {
    CTablePropertyList list;
    EXPECT_TRUE(list.Append(CTableProperty(66000, "version", "V1", 1)));
    // Setting index 2 in a list of one grows it to three, with a default cell at index 1.
    EXPECT_TRUE(list.SetAt(2, CTableProperty(66002, "abbr", "", 0)));
    EXPECT_EQ(list.GetCount(), 3u);
    EXPECT_EQ(list.At(0).name, CDynString("version"));
    EXPECT_EQ(list.At(1).number, 0) << "a cell skipped over holds the default";
    EXPECT_EQ(list.At(2).number, 66002);
    for (std::uint32_t index : {3u, 100u}) {
        const CTableProperty& outside = list.At(index);
        // The addresses are compared: a read out of range gives a reference to the one shared
        // default, not a fresh copy. Index 3 is the first beyond the end.
        EXPECT_EQ(&outside, &DefaultTableProperty());
        EXPECT_EQ(outside.number, 0);
        EXPECT_EQ(outside.name.GetLength(), 0u);
        EXPECT_EQ(outside.value.GetLength(), 0u);
        EXPECT_EQ(outside.required, 0);
    }
    EXPECT_EQ(EmptyTablePropertyList().GetCount(), 0u);
}

TEST(TablePropertyTest, TablesAnswerTheFirstValueOfANumber) {
    CTablePropertyList list;
    list.Append(CTableProperty(66003, "desc", "first", 0));
    list.Append(CTableProperty(66003, "desc", "second", 0));
    list.Append(CTableProperty(66000, "version", "V1", 1));
    CTableRecord record;
    // No such files: the table stays closed but keeps its list.
    CIsamTable table("/nonexistent/X.CDS", "/nonexistent/X.CDD", "/nonexistent/X.CDI", &record,
                     list);
    EXPECT_FALSE(table.IsOpen());
    EXPECT_EQ(table.GetPropertyValue(66003), CDynString("first"));
    EXPECT_EQ(table.GetPropertyValue(66000), CDynString("V1"));
    // An unknown number gives an empty value rather than an error.
    EXPECT_EQ(table.GetPropertyValue(66009).GetLength(), 0u);
    // The qualified name bypasses virtual dispatch, so the CTable version runs even though the
    // object is a CIsamTable.
    EXPECT_FALSE(table.CTable::AddProperty(CTableProperty(1, "x", "y", 0)))
        << "the abstract table refuses to store a property";
    EXPECT_EQ(table.GetProperties().GetCount(), 3u);
}

} // namespace
