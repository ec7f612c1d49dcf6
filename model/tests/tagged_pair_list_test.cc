/*
 * Exercises a list of records that each hold three numbers and two texts. It covers reading,
 * removal beyond the end and the status left by a refused allocation.
 */
#include "model/tagged_pair_list.h"

#include <string>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "model/tests/test_text.h"

namespace {

TEST(TaggedPairListTest, KeepsBothTextsAndAnswersTheEmptyPairOutOfRange) {
    CTaggedPairList list;
    list.Append(CTaggedTextPair{3, 4, 5, CDynString("ir"), CDynString("voy")});
    list.Append(CTaggedTextPair{6, 0, 0, CDynString("ser"), CDynString("soy")});
    ASSERT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list.GetAt(0).number, 3);
    EXPECT_EQ(list.GetAt(0).flag1, 4);
    EXPECT_EQ(list.GetAt(0).flag2, 5);
    EXPECT_EQ(Text(list.GetAt(0).text1), "ir");
    EXPECT_EQ(Text(list.GetAt(0).text2), "voy");
    // Comparing addresses shows that an index out of range answers the one shared empty pair.
    EXPECT_EQ(&list.GetAt(2), &EmptyTaggedTextPair());

    // Index 7 is beyond the end, and the last pair is dropped instead of nothing.
    list.RemoveAt(7);
    ASSERT_EQ(list.GetCount(), 1u);
    EXPECT_EQ(Text(list.GetAt(0).text1), "ir");
    list.RemoveAt(0);
    // Removing from an already empty list must leave the count at 0, not wrap it round.
    list.RemoveAt(0);
    EXPECT_EQ(list.GetCount(), 0u);
}

TEST(TaggedPairListTest, RefusedGrowthSetsTheStatusAndTheCell) {
    std::int32_t cell = 0;
    CTaggedPairList list;
    list.SetStatusCell(&cell);
    FailNextHeapAllocations(1);
    EXPECT_FALSE(list.Reserve(3));
    EXPECT_EQ(list.GetStatus(), 3000);
    EXPECT_EQ(cell, 3000);
    // The failed status stays in force, so this append stores nothing although allocations work
    // again.
    list.Append(CTaggedTextPair{1, 0, 0, CDynString("a"), CDynString("b")});
    EXPECT_EQ(list.GetCount(), 0u);
}

} // namespace
