/*
 * Checks a growing integer list: writes past the end extend it, reads past the end do not, and
 * copies own their elements. A refused allocation empties the list and sets a lasting status.
 */
#include "model/int_list.h"

#include <gtest/gtest.h>

#include "core/heap_seam.h"

namespace {

TEST(IntListTest, SetAtGrowsWithZerosAndReadsOutOfRangeAsZero) {
    CIntList list;
    list.SetAt(2, -7);
    EXPECT_EQ(list.GetCount(), 3u);
    EXPECT_EQ(list.GetCapacity(), 7u);
    EXPECT_EQ(list.GetAt(0), 0);
    EXPECT_EQ(list.GetAt(2), -7);
    EXPECT_EQ(list.GetAt(3), 0);
    // The out-of-range read returns one shared object, so the list gains no element 3.
    EXPECT_EQ(&list.GetAt(3), &EmptyIntListValue());
}

TEST(IntListTest, CopiesAreIndependent) {
    CIntList list;
    list.SetAt(0, 1);
    list.SetAt(1, 2);
    CIntList copy(list);
    copy.SetAt(0, 9);
    EXPECT_EQ(list.GetAt(0), 1);
    CIntList assigned;
    assigned.SetAt(5, 5);
    // The six old elements are replaced as a whole, leaving a count of 2.
    assigned = list;
    EXPECT_EQ(assigned.GetCount(), 2u);
    EXPECT_EQ(assigned.GetAt(1), 2);
}

TEST(IntListTest, RefusedGrowthEmptiesTheListAndKeepsStatus3000) {
    CIntList list;
    list.SetAt(0, 1);
    FailNextHeapAllocations(1);
    list.SetAt(10, 2);
    FailNextHeapAllocations(0);
    EXPECT_EQ(list.GetStatus(), 3000);
    EXPECT_EQ(list.GetCount(), 0u);
    CIntList source;
    source.SetAt(0, 4);
    // The status belongs to the target and survives assignment: even a good source is not copied
    // into a failed list.
    list = source;
    EXPECT_EQ(list.GetStatus(), 3000);
    EXPECT_EQ(list.GetCount(), 0u);
}

} // namespace
