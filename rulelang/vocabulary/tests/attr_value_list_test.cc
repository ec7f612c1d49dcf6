/*
 * Exercises the growing list of attribute values: spare capacity, access past the count, exact
 * resizing, parsing, comparison, copying and moving. Many cases depend on the error state, which a
 * list keeps as its own status and also writes to an outside cell when one is set.
 * FailNextHeapAllocations arms a failure for the next heap allocation, so it must stand directly
 * before the growth that is meant to fail.
 */
#include "rulelang/vocabulary/attr_value_list.h"

#include <cstdint>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/heap_seam.h"

namespace {

std::string Text(const CDynString& s) {
    return std::string(s.GetStr(), s.GetLength());
}

TEST(AttrValueListTest, GrowthLeavesFiveSpareCells) {
    CAttrValueList list;
    list.Append(CAttrValue(1));
    // The first append needs one cell and gets 1 + 5 = 6.
    EXPECT_EQ(list.GetCapacity(), 6u);
    for (std::int32_t i = 2; i <= 6; ++i) {
        list.Append(CAttrValue(i));
    }
    EXPECT_EQ(list.GetCount(), 6u);
    // Six values would just fit into six cells, yet the capacity is 6 + 5 = 11: the list grows
    // before its last spare cell is used up.
    EXPECT_EQ(list.GetCapacity(), 11u);
    EXPECT_EQ(list.GetAt(5).AsNumber(), 6);
}

TEST(AttrValueListTest, ReadsOutOfRangeGiveTheSharedEmptyValue) {
    CAttrValueList list;
    for (std::int32_t i = 0; i < 3; ++i) {
        list.Append(CAttrValue(i));
    }
    // Three appends leave a capacity of 6, so index 5 lies inside the allocated cells but past the
    // count of 3. The count is what limits reads. Comparing addresses proves that the shared
    // object comes back and not an unused cell.
    EXPECT_EQ(&list.GetAt(5), &EmptyAttrValue());
    EXPECT_EQ(list.GetAt(5).GetKind(), CAttrValue::kKindEmpty);
}

TEST(AttrValueListTest, SetAtBeyondTheCountLeavesEmptyValuesBetween) {
    CAttrValueList list;
    list.SetAt(5, CAttrValue(9));
    // The count becomes the index plus one, 5 + 1 = 6.
    EXPECT_EQ(list.GetCount(), 6u);
    for (std::uint32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(list.GetAt(i).GetKind(), CAttrValue::kKindEmpty) << i;
    }
    EXPECT_EQ(list.GetAt(5).AsNumber(), 9);
    // An index below the count replaces the value in place, here one of the empty fillers.
    list.SetAt(2, CAttrValue(CDynString("x")));
    EXPECT_EQ(list.GetCount(), 6u);
    EXPECT_EQ(Text(list.GetAt(2).ToText()), "x");
}

TEST(AttrValueListTest, AllocateResizesExactly) {
    CAttrValueList list;
    for (std::int32_t i = 0; i < 4; ++i) {
        list.Append(CAttrValue(i));
    }
    // Shrinking drops the values 2 and 3 from the end, and the capacity has no spare cells, unlike
    // growth by Append.
    EXPECT_TRUE(list.Allocate(2));
    EXPECT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list.GetCapacity(), 2u);
    EXPECT_EQ(list.GetAt(1).AsNumber(), 1);

    EXPECT_TRUE(list.Allocate(4));
    EXPECT_EQ(list.GetCount(), 4u);
    EXPECT_EQ(list.GetAt(1).AsNumber(), 1);
    // Cell 3 held the number 3 before the list shrank; after growing again it must be empty and
    // not show the old value.
    EXPECT_EQ(list.GetAt(3).GetKind(), CAttrValue::kKindEmpty);

    EXPECT_TRUE(list.Allocate(0));
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(list.GetCapacity(), 0u);
}

TEST(AttrValueListTest, ParsedTexts) {
    struct Case {
        const char* text;
        std::uint32_t kind;
        std::int32_t number;
    };
    // Plain digits or an empty text give a number; a sign, blank, dot or letter gives text.
    // AsNumber still reads digits out of a text: it skips the blank in "1 2" to get 12 and stops
    // at the dot in "1.5" to get 1.
    const Case cases[] = {
        {"12", CAttrValue::kKindNumber, 12},
        {"007", CAttrValue::kKindNumber, 7},
        {"", CAttrValue::kKindNumber, 0},
        // 2^32 + 5 wraps around in 32 bits.
        {"4294967301", CAttrValue::kKindNumber, 5},
        {"-5", CAttrValue::kKindText, -5},
        {"1 2", CAttrValue::kKindText, 12},
        {"1.5", CAttrValue::kKindText, 1},
        {"Masc", CAttrValue::kKindText, 0},
    };
    for (const Case& c : cases) {
        CAttrValueList list;
        EXPECT_TRUE(list.AppendParsed(c.text));
        // Stops here on a wrong count, since GetAt(0) on an empty list would quietly give the
        // shared empty value.
        ASSERT_EQ(list.GetCount(), 1u) << c.text;
        EXPECT_EQ(list.GetAt(0).GetKind(), c.kind) << c.text;
        EXPECT_EQ(list.GetAt(0).AsNumber(), c.number) << c.text;
        if (c.kind == CAttrValue::kKindText) {
            EXPECT_EQ(Text(list.GetAt(0).ToText()), c.text);
        }
    }
}

TEST(AttrValueListTest, EqualsComparesInOrder) {
    CAttrValueList a;
    a.Append(CAttrValue(1));
    a.Append(CAttrValue(CDynString("x")));
    CAttrValueList b = a;
    EXPECT_TRUE(a.Equals(b));
    CAttrValueList reversed;
    reversed.Append(CAttrValue(CDynString("x")));
    reversed.Append(CAttrValue(1));
    EXPECT_FALSE(a.Equals(reversed));
    // A trailing empty value still counts as an element, so lists of different length differ.
    b.Append(CAttrValue());
    EXPECT_FALSE(a.Equals(b));
    EXPECT_TRUE(CAttrValueList().Equals(EmptyAttrValueList()));
}

TEST(AttrValueListTest, CopiesAreIndependentAndReportToTheSameCell) {
    std::int32_t cell = 0;
    CAttrValueList original;
    original.SetStatusCell(&cell);
    original.Append(CAttrValue(1));
    CAttrValueList copy(original);
    copy.Append(CAttrValue(2));
    EXPECT_EQ(original.GetCount(), 1u);
    EXPECT_EQ(copy.GetCount(), 2u);

    // The copy's failure reaches the original's status cell.
    FailNextHeapAllocations(1);
    // The copy has two elements, so room for 100 forces the allocation that fails.
    copy.Reserve(100);
    EXPECT_EQ(copy.GetStatus(), kStatusOutOfMemory);
    EXPECT_EQ(cell, kStatusOutOfMemory);
    // The cell is shared, but each list keeps its own status.
    EXPECT_EQ(original.GetStatus(), 0);
}

TEST(AttrValueListTest, AfterAnAllocationFailure) {
    std::int32_t cell = 0;
    CAttrValueList list;
    list.SetStatusCell(&cell);
    list.Append(CAttrValue(1));

    FailNextHeapAllocations(1);
    EXPECT_FALSE(list.Reserve(50));
    // A failed growth gives up the elements already held: the value 1 is gone and the capacity is
    // back to 0.
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(list.GetCapacity(), 0u);
    EXPECT_EQ(list.GetStatus(), kStatusOutOfMemory);
    EXPECT_EQ(cell, kStatusOutOfMemory);

    // The next growth allocates but still reports the failure, so the value
    // is not stored; the one after it finds room.
    list.Append(CAttrValue(2));
    EXPECT_EQ(list.GetCapacity(), 6u);
    EXPECT_EQ(list.GetCount(), 0u);
    list.Append(CAttrValue(3));
    EXPECT_EQ(list.GetCount(), 1u);
    EXPECT_EQ(list.GetAt(0).AsNumber(), 3);
    // The value is stored, as the count of 2 shows. The result is false because the earlier
    // failure stays in the status.
    EXPECT_FALSE(list.AppendParsed("4"));
    EXPECT_EQ(list.GetCount(), 2u);

    // Assigning a healthy list grows anew, which reports false: the list
    // stays empty and keeps its status.
    CAttrValueList healthy;
    healthy.Append(CAttrValue(8));
    list = healthy;
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(list.GetStatus(), kStatusOutOfMemory);
}

TEST(AttrValueListTest, MovingTakesOverTheElementsAndStatus) {
    std::int32_t cell = 0;
    CAttrValueList source;
    source.SetStatusCell(&cell);
    source.Append(CAttrValue(1));
    // Sets the list's own status without writing to the cell, which is why cell is still 0 further
    // down.
    source.SetStatus(kStatusOutOfMemory);

    // Move construction also takes the status cell, which the source loses.
    CAttrValueList target(std::move(source));
    EXPECT_EQ(target.GetCount(), 1u);
    EXPECT_EQ(target.GetAt(0).AsNumber(), 1);
    EXPECT_EQ(target.GetStatus(), kStatusOutOfMemory);
    EXPECT_EQ(source.GetCount(), 0u); // NOLINT(bugprone-use-after-move): the moved-from state
    EXPECT_EQ(source.GetCapacity(), 0u);
    EXPECT_EQ(source.GetStatus(), 0);

    // The source can be used again after the move, but its failure no longer reaches the cell. The
    // target's failure then does.
    FailNextHeapAllocations(1);
    EXPECT_FALSE(source.Reserve(100));
    EXPECT_EQ(source.GetStatus(), kStatusOutOfMemory);
    EXPECT_EQ(cell, 0);
    FailNextHeapAllocations(1);
    EXPECT_FALSE(target.Reserve(100));
    EXPECT_EQ(cell, kStatusOutOfMemory);
}

TEST(AttrValueListTest, MoveAssignmentKeepsBothStatusCells) {
    std::int32_t source_cell = 0;
    std::int32_t target_cell = 0;
    CAttrValueList source;
    source.SetStatusCell(&source_cell);
    source.Append(CAttrValue(1));
    source.Append(CAttrValue(2));
    source.SetStatus(kStatusOutOfMemory);
    CAttrValueList target;
    target.SetStatusCell(&target_cell);
    target.Append(CAttrValue(9));

    // Assignment moves elements and status but leaves each list its own cell, whereas move
    // construction hands the cell over too.
    target = std::move(source);
    EXPECT_EQ(target.GetCount(), 2u);
    EXPECT_EQ(target.GetAt(1).AsNumber(), 2);
    EXPECT_EQ(target.GetStatus(), kStatusOutOfMemory);
    EXPECT_EQ(source.GetCount(), 0u); // NOLINT(bugprone-use-after-move): the moved-from state
    EXPECT_EQ(source.GetStatus(), 0);

    // One failure per list, checked against both cells, shows that the pointers were not swapped
    // or shared.
    FailNextHeapAllocations(1);
    EXPECT_FALSE(target.Reserve(100));
    EXPECT_EQ(target_cell, kStatusOutOfMemory);
    EXPECT_EQ(source_cell, 0);
    FailNextHeapAllocations(1);
    EXPECT_FALSE(source.Reserve(100));
    EXPECT_EQ(source_cell, kStatusOutOfMemory);
}

TEST(AttrValueListTest, AnIndexTooLargeToCountFailsCleanly) {
    CAttrValueList list;
    // The count needed is the index plus one, and UINT32_MAX + 1 wraps to 0 in 32 bits. The call
    // must fail before it writes anything, and it reports the same status as a failed allocation.
    list.SetAt(UINT32_MAX, CAttrValue(1));
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(list.GetStatus(), kStatusOutOfMemory);
}

} // namespace
