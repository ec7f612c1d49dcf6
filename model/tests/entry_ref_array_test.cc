/*
 * Checks the arrays of entry handles, word handles and integer pairs: growing, shrinking, gaps and
 * reads past the end. Reference counts show whether a slot shares a body and when it lets go. One
 * test refuses an allocation, and its fixture clears any refusal left over.
 */
#include "model/entry_ref_array.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "model/int_pair_array.h"
#include "model/word_ref_array.h"

namespace {

// Each call makes a separate body, so counts can be followed per entry although the contents are
// equal.
CDictEntryRef MakeEntry() {
    return CDictEntryRef(CDynString("w"), 1, 0, CAttrValues(), CFeatureBits(), CDynString(),
                         CDynString(), CDynString());
}

class EntryRefArrayTest : public ::testing::Test {
protected:
    void TearDown() override { FailNextHeapAllocations(0); }
};

TEST_F(EntryRefArrayTest, ResizeKeepsTheFirstEntriesAndReleasesTheRest) {
    CDictEntryRef entries[5];
    CEntryRefArray array;
    for (CDictEntryRef& entry : entries) {
        entry = MakeEntry();
        array.Append(entry);
    }
    // One reference is the local handle, the other is the array slot.
    EXPECT_EQ(entries[4].GetBody()->GetRefCount(), 2);
    // Of five entries, 0 and 1 stay at count 2, while 2 to 4 fall back to 1. The capacity shrinks
    // to exactly 2.
    EXPECT_TRUE(array.Resize(2));
    EXPECT_EQ(array.GetCount(), 2u);
    EXPECT_EQ(array.GetCapacity(), 2u);
    EXPECT_EQ(entries[1].GetBody()->GetRefCount(), 2);
    EXPECT_EQ(entries[2].GetBody()->GetRefCount(), 1);
    EXPECT_EQ(entries[4].GetBody()->GetRefCount(), 1);
    EXPECT_TRUE(array.Resize(0));
    EXPECT_EQ(array.GetCount(), 0u);
    EXPECT_EQ(array.GetCapacity(), 0u);
}

TEST_F(EntryRefArrayTest, StoresShareBodiesAndReadsOutOfRangeAreEmpty) {
    CEntryRefArray array;
    const CDictEntryRef entry = MakeEntry();
    // Storing at index 3 of an empty array makes the count 4 and leaves empty handles in slots 0
    // to 2.
    array.SetAt(3, entry);
    EXPECT_EQ(array.GetCount(), 4u);
    EXPECT_TRUE(array.GetAt(0).IsEmpty());
    EXPECT_TRUE(array.GetAt(4).IsEmpty());
    EXPECT_EQ(&array.GetAt(4), &EmptyEntryArrayElement());
    EXPECT_NE(&EmptyEntryArrayElement(), &SharedEmptyEntryHandle());
    EXPECT_EQ(entry.GetBody()->GetRefCount(), 2);
    // Storing the same handle again is neutral: the slot gives up one reference and takes one.
    array.SetAt(3, entry);
    EXPECT_EQ(entry.GetBody()->GetRefCount(), 2);

    const CEntryRefArray copy(array);
    EXPECT_EQ(copy.GetCount(), 4u);
    // The three holders are the local handle, the slot and the slot of the copied array.
    EXPECT_EQ(entry.GetBody()->GetRefCount(), 3);
}

TEST_F(EntryRefArrayTest, ARefusedHeapEmptiesTheArrayWithStatus3000) {
    std::int32_t cell = 0;
    CEntryRefArray array;
    array.SetStatusCell(&cell);
    const CDictEntryRef entry = MakeEntry();
    array.Append(entry);
    FailNextHeapAllocations(1);
    // Failure does not keep the old contents: the stored entry is released, and the status reaches
    // both the array and the cell.
    EXPECT_FALSE(array.Reserve(40));
    EXPECT_EQ(array.GetStatus(), kStatusOutOfMemory);
    EXPECT_EQ(cell, kStatusOutOfMemory);
    EXPECT_EQ(array.GetCount(), 0u);
    EXPECT_EQ(entry.GetBody()->GetRefCount(), 1);
}

TEST(WordRefArrayTest, HoldsWordHandlesByValue) {
    CWordRefArray array;
    const CSimpleWordRef word(1, 1000, 1002);
    array.Append(word);
    EXPECT_EQ(array.GetCount(), 1u);
    EXPECT_EQ(array.GetAt(0).GetBody(), word.GetBody());
    EXPECT_EQ(word.GetBody()->GetRefCount(), 2);
    EXPECT_EQ(&array.GetAt(1), &EmptyWordArrayElement());
    EXPECT_TRUE(array.GetAt(1).IsEmpty());
    array.Clear();
    EXPECT_EQ(word.GetBody()->GetRefCount(), 1);
}

TEST(IntPairArrayTest, SetAtFillsTheGapWithZeroPairs) {
    CIntPairArray pairs;
    pairs.SetAt(2, 5, 6);
    // Append goes after the highest filled index, here 3, which makes index 4 the first one out of
    // range.
    pairs.Append(7, 8);
    EXPECT_EQ(pairs.GetCount(), 4u);
    // The extra parentheses stop the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(pairs.GetAt(1), (CIntPair{0, 0}));
    EXPECT_EQ(pairs.GetAt(3), (CIntPair{7, 8}));
    EXPECT_EQ(&pairs.GetAt(4), &ZeroIntPair());
    CIntPairArray copy;
    copy = pairs;
    EXPECT_EQ(copy.GetAt(2), (CIntPair{5, 6}));
}

} // namespace
