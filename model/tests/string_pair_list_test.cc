/*
 * Exercises a list of text pairs with a label. Reads out of range answer empty texts, writes out
 * of range are ignored, and copies share storage until one of them changes.
 */
#include "model/string_pair_list.h"

#include <string>

#include <gtest/gtest.h>

#include "model/tests/test_text.h"

TEST(StringPairListTest, PairsAndLabelReadBackAndOutOfRangeIsEmpty) {
    CStringPairList list;
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(Text(list.GetFirst(0)), "");
    EXPECT_EQ(Text(list.GetLabel()), "");

    list.AddPair("el", "the");
    list.AddPair("libro", "book");
    list.AddPair("rojo", "red");
    list.SetLabel("words");
    EXPECT_EQ(list.GetCount(), 3u);
    EXPECT_EQ(Text(list.GetFirst(1)), "libro");
    EXPECT_EQ(Text(list.GetSecond(2)), "red");
    EXPECT_EQ(Text(list.GetLabel()), "words");
    EXPECT_EQ(Text(list.GetFirst(7)), "");
    EXPECT_EQ(Text(list.GetSecond(3)), "");

    list.SetPair(0, "la", "the");
    // Index 3 equals the count, so it is already out of range: SetPair replaces existing pairs and
    // never appends.
    list.SetPair(3, "x", "y");
    EXPECT_EQ(Text(list.GetFirst(0)), "la");
    EXPECT_EQ(list.GetCount(), 3u) << "a pair out of range is not added";
    EXPECT_EQ(list.GetStatus(), 0);
}

TEST(StringPairListTest, CopiesShareUntilOneChanges) {
    CStringPairList list;
    list.AddPair("a", "b");
    CStringPairList copy = list;
    // The first change must separate the copy from the list; later changes then work on the copy's
    // own data.
    copy.SetPair(0, "c", "d");
    copy.AddPair("e", "f");
    copy.SetLabel("copy");
    EXPECT_EQ(Text(list.GetFirst(0)), "a");
    EXPECT_EQ(list.GetCount(), 1u);
    EXPECT_EQ(Text(list.GetLabel()), "");
    EXPECT_EQ(Text(copy.GetFirst(0)), "c");
    EXPECT_EQ(copy.GetCount(), 2u);

    // Assignment replaces the pairs the list had with those of the copy.
    list = copy;
    EXPECT_EQ(Text(list.GetSecond(1)), "f");
}
