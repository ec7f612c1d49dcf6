/*
 * Exercises the growable arrays: growth, reads out of range, inserting, removing, copying, moving
 * and failed allocations. Tests that need a failure arm it with FailNextHeapAllocations just
 * before the call that must allocate, so the order of those two lines matters. A failure empties
 * the array, sets its status to kStatusOutOfMemory and writes the same value to the cell given to
 * SetErrorCell. That status stays set, and from then on a growth that reallocates answers false
 * even when the heap works.
 */
#include "core/dyn_array.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "core/heap_seam.h"

namespace {

class DynArrayTest : public ::testing::Test {
protected:
    // A refusal armed by one test and not used up would otherwise hit an allocation of the next.
    void TearDown() override { FailNextHeapAllocations(0); }
};

// Copies the counted elements out, so that one comparison covers both count and order; cells
// between count and capacity are left out.
template <typename T> std::vector<T> Contents(const CDynArray<T>& array) {
    std::vector<T> out;
    for (std::uint32_t i = 0; i < array.GetCount(); ++i) {
        out.push_back(array.ElementAt(i));
    }
    return out;
}

std::vector<std::string> Texts(const CDynStringArray& array) {
    std::vector<std::string> out;
    for (std::uint32_t i = 0; i < array.GetCount(); ++i) {
        out.emplace_back(array.ElementAt(i).GetStr());
    }
    return out;
}

TEST_F(DynArrayTest, AddGrowsToTheNeededIndexPlusFive) {
    CDynUIntArray array;
    EXPECT_EQ(array.GetCapacity(), 0u);
    // Capacity after each Add: the block is replaced when the count reaches
    // capacity - 1.
    const std::uint32_t expected[] = {6, 6, 6, 6, 6, 11, 11, 11, 11, 11, 16};
    // The first Add needs 1 cell and gets 1 + 5 = 6. The sixth finds count 5, which is 6 - 1, and
    // gets 6 + 5 = 11; the eleventh finds count 10 and gets 11 + 5 = 16.
    for (std::uint32_t i = 0; i < std::size(expected); ++i) {
        ASSERT_TRUE(array.Add(i * 10));
        EXPECT_EQ(array.GetCapacity(), expected[i]) << "after Add number " << i + 1;
    }
    EXPECT_EQ(array.GetCount(), 11u);
    for (std::uint32_t i = 0; i < 11; ++i) {
        EXPECT_EQ(array.ElementAt(i), i * 10);
    }
}

// Past the slack an array grows by half its capacity, so that filling it
// one element at a time replaces its block a number of times that grows
// with the logarithm of its length, not with the length.
TEST_F(DynArrayTest, LongArraysGrowByHalfTheirCapacity) {
    CDynUIntArray array;
    std::vector<std::uint32_t> capacities;
    for (std::uint32_t i = 0; i < 100000; ++i) {
        ASSERT_TRUE(array.Add(i));
        if (capacities.empty() || capacities.back() != array.GetCapacity()) {
            capacities.push_back(array.GetCapacity());
        }
    }
    // Up to 16 the slack of 5 decides; then half the capacity is more: 16 + 8 = 24, 24 + 12 = 36,
    // 36 + 18 = 54.
    EXPECT_EQ(std::vector<std::uint32_t>(capacities.begin(), capacities.begin() + 6),
              (std::vector<std::uint32_t>{6, 11, 16, 24, 36, 54}));
    // From 54 it takes about 19 more steps of one half to pass 100000, so about 25 blocks in all.
    // Growth by 5 would need thousands.
    EXPECT_LT(capacities.size(), 30u);
    EXPECT_EQ(array.ElementAt(99999), 99999u);
    // The needed count plus 5 is exactly UINT32_MAX, while adding half the capacity would not fit
    // in 32 bits.
    EXPECT_EQ(GrownCapacity(UINT32_MAX - 5, UINT32_MAX - 5, 5), UINT32_MAX)
        << "a block beyond 32 bits keeps the plain slack";
}

// After one Add, index 1 is past the count but inside the block of 6, so the check must be against
// the count and not the capacity.
TEST_F(DynArrayTest, OutOfRangeReadsGiveEachMembersDefault) {
    CDynIntArray ints;
    ints.Add(-7);
    EXPECT_EQ(ints.ElementAt(0), -7);
    EXPECT_EQ(ints.ElementAt(1), 0);
    EXPECT_EQ(ints.GetAt(99), 0);

    CDynPtrArray pointers;
    int target = 0;
    pointers.Add(&target);
    EXPECT_EQ(pointers.ElementAt(0), &target);
    EXPECT_EQ(pointers.ElementAt(1), nullptr);

    CDynStringArray strings;
    strings.Add("x");
    EXPECT_EQ(strings.ElementAt(1).GetLength(), 0u);

    CDynPairArray pairs;
    pairs.Add(3, 4);
    EXPECT_EQ(pairs.ElementAt(0), (CIntPair{3, 4}));
    EXPECT_EQ(pairs.ElementAt(1), (CIntPair{0, 0}));
}

TEST_F(DynArrayTest, SetAtGrowPastTheEndKeepsTheCellsInBetween) {
    CDynStringArray strings;
    strings.Add("a");
    // The count is 1, so this stores at index 4 and raises the count to 5; cells 1 to 3 become
    // elements without having been stored.
    ASSERT_TRUE(strings.SetAtGrow(strings.GetCount() + 3, "e"));
    EXPECT_EQ(Texts(strings), (std::vector<std::string>{"a", "", "", "", "e"}));

    ASSERT_TRUE(strings.SetAtGrow(1, "b"));
    EXPECT_EQ(strings.GetCount(), 5u) << "a store below the count leaves the count";
    EXPECT_STREQ(strings.ElementAt(1).GetStr(), "b");

    CDynPairArray pairs;
    ASSERT_TRUE(pairs.SetAtGrow(2, 5, 6));
    EXPECT_EQ(pairs.GetCount(), 3u);
    EXPECT_EQ(pairs.ElementAt(2), (CIntPair{5, 6}));
}

TEST_F(DynArrayTest, InsertAtShiftsUpAndAppendsAtTheCount) {
    struct Case {
        std::uint32_t index;
        bool stored;
        std::vector<std::uint32_t> after;
    };
    const Case cases[] = {
        {0, true, {9, 1, 2, 3}},
        {1, true, {1, 9, 2, 3}},
        {3, true, {1, 2, 3, 9}},
        {4, false, {1, 2, 3}}, // beyond the count: nothing is written
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        CDynUIntArray array;
        for (std::uint32_t v : {1u, 2u, 3u}) {
            array.Add(v);
        }
        EXPECT_EQ(array.InsertAt(c.index, 9), c.stored);
        EXPECT_EQ(Contents(array), c.after);
    }
}

TEST_F(DynArrayTest, RemoveAtShiftsDownAndLeavesTheOldLastCell) {
    CDynStringArray one;
    one.Add("only");
    one.RemoveAt(0);
    EXPECT_EQ(one.GetCount(), 0u);
    one.RemoveAt(0);
    EXPECT_EQ(one.GetCount(), 0u) << "an empty array is left alone";

    CDynStringArray strings;
    for (const char* s : {"a", "b", "c"}) {
        strings.Add(s);
    }
    strings.RemoveAt(3);
    EXPECT_EQ(strings.GetCount(), 3u) << "an index at the count removes nothing";
    strings.RemoveAt(0);
    EXPECT_EQ(Texts(strings), (std::vector<std::string>{"b", "c"}));
    // RemoveAt left the cells b, c, c with a count of 2. Storing at index 3 raises the count to 4
    // without a new block, so the stale c at index 2 becomes an element again.
    strings.SetAtGrow(3, "d");
    EXPECT_EQ(Texts(strings), (std::vector<std::string>{"b", "c", "c", "d"}));
}

TEST_F(DynArrayTest, AssignmentSharesStringsYetCopiesStayIndependent) {
    CDynStringArray original;
    original.Add("alpha");
    original.Add("beta");
    CDynStringArray copy(original);
    copy.SetAtGrow(0, "changed");
    EXPECT_EQ(Texts(original), (std::vector<std::string>{"alpha", "beta"}));
    EXPECT_EQ(Texts(copy), (std::vector<std::string>{"changed", "beta"}));

    // Self-assignment must not free the block before copying from it.
    copy = copy;
    EXPECT_EQ(Texts(copy), (std::vector<std::string>{"changed", "beta"}));

    CDynPairArray pairs;
    pairs.Add(1, 2);
    CDynPairArray pairCopy(pairs);
    EXPECT_EQ(pairCopy.ElementAt(0), (CIntPair{1, 2}));
    EXPECT_EQ(pairCopy.GetCount(), 1u);
}

TEST_F(DynArrayTest, AFailedGrowthSticksToStatus3000) {
    std::int32_t owner = 0;
    CDynUIntArray array;
    array.SetErrorCell(&owner);
    array.Add(1);
    array.Add(2);

    FailNextHeapAllocations(1);
    // A failed growth does not keep the old block: both elements are lost, and count and capacity
    // drop to 0.
    EXPECT_FALSE(array.Grow(40));
    EXPECT_EQ(array.GetStatus(), kStatusOutOfMemory);
    EXPECT_EQ(owner, kStatusOutOfMemory);
    EXPECT_EQ(array.GetCount(), 0u);
    EXPECT_EQ(array.GetCapacity(), 0u);
    EXPECT_EQ(array.ElementAt(0), 0u);

    // The heap works again, but every growth that reallocates answers false
    // and its store is skipped; stores that find room go on working.
    EXPECT_FALSE(array.Add(10));
    // The new block of 6 was allocated although Add answered false; only the store of 10 was
    // skipped.
    EXPECT_EQ(array.GetCapacity(), 6u);
    EXPECT_EQ(array.GetCount(), 0u);
    for (std::uint32_t v : {11u, 12u, 13u, 14u, 15u}) {
        EXPECT_TRUE(array.Add(v));
    }
    EXPECT_EQ(array.GetCount(), 5u);
    // Count 5 is 6 - 1, so the block is replaced by one of 11. The elements survive, 16 is
    // dropped, and the next Add puts 17 at index 5.
    EXPECT_FALSE(array.Add(16)) << "the block of 6 is full enough to be replaced";
    EXPECT_EQ(array.GetCapacity(), 11u);
    EXPECT_EQ(array.GetCount(), 5u);
    EXPECT_TRUE(array.Add(17));
    EXPECT_EQ(Contents(array), (std::vector<std::uint32_t>{11, 12, 13, 14, 15, 17}));
    EXPECT_TRUE(array.SetAtGrow(1, 99)) << "within the capacity";
    EXPECT_EQ(array.ElementAt(1), 99u);
    EXPECT_FALSE(array.SetAtGrow(40, 1));
    EXPECT_EQ(array.GetCount(), 6u);
    EXPECT_EQ(array.GetStatus(), kStatusOutOfMemory);
}

TEST_F(DynArrayTest, AnIndexTooLargeToCountFailsLikeARefusal) {
    std::int32_t owner = 0;
    CDynIntArray array;
    array.SetErrorCell(&owner);
    array.Add(5);
    // The needed count would be UINT32_MAX + 1, which wraps to 0 in 32 bits. It is treated like a
    // refused allocation, so the element 5 is lost too.
    EXPECT_FALSE(array.SetAtGrow(UINT32_MAX, 1));
    EXPECT_EQ(array.GetStatus(), kStatusOutOfMemory);
    EXPECT_EQ(owner, kStatusOutOfMemory);
    EXPECT_EQ(array.GetCount(), 0u);
}

TEST_F(DynArrayTest, AssignmentCopiesTheStatusAndFailsWithTheHeap) {
    CDynStringArray failed;
    FailNextHeapAllocations(1);
    failed.Add("refused");
    failed.Add("skipped"); // the growth reallocated while the status was 3000
    failed.Add("kept");
    ASSERT_EQ(Texts(failed), (std::vector<std::string>{"kept"}));
    ASSERT_EQ(failed.GetStatus(), kStatusOutOfMemory);

    CDynStringArray target;
    // This assignment's own allocation succeeds; the status 3000 comes from the source along with
    // its elements.
    target = failed;
    EXPECT_EQ(Texts(target), (std::vector<std::string>{"kept"}));
    EXPECT_EQ(target.GetStatus(), kStatusOutOfMemory);

    std::int32_t owner = 0;
    CDynStringArray healthy;
    healthy.Add("a");
    CDynStringArray refused;
    refused.SetErrorCell(&owner);
    refused.Add("old");
    FailNextHeapAllocations(1);
    // The target loses its old element although the copy failed, and reports through its own error
    // cell.
    refused = healthy;
    EXPECT_EQ(refused.GetCount(), 0u);
    EXPECT_EQ(refused.GetStatus(), kStatusOutOfMemory);
    EXPECT_EQ(owner, kStatusOutOfMemory);

    // A copy takes over the error cell of the array it copies.
    owner = 0;
    CDynStringArray copy(refused);
    EXPECT_EQ(copy.GetStatus(), kStatusOutOfMemory);
    FailNextHeapAllocations(1);
    copy.Grow(100);
    EXPECT_EQ(owner, kStatusOutOfMemory);
}

TEST_F(DynArrayTest, MovingTakesTheBlockAndTheStatusAndEmptiesTheSource) {
    std::int32_t sourceOwner = 0;
    CDynStringArray source;
    source.SetErrorCell(&sourceOwner);
    source.Add("alpha");
    source.Add("beta");
    const CDynString* block = source.GetData();

    CDynStringArray moved(std::move(source));
    EXPECT_EQ(moved.GetData(), block);
    EXPECT_EQ(Texts(moved), (std::vector<std::string>{"alpha", "beta"}));
    EXPECT_EQ(source.GetCount(), 0u);
    EXPECT_EQ(source.GetData(), nullptr);

    // Move assignment frees the target's block, takes over the status and
    // keeps the target's own error cell.
    std::int32_t targetOwner = 0;
    CDynStringArray target;
    target.SetErrorCell(&targetOwner);
    target.Add("old");
    target = std::move(moved);
    EXPECT_EQ(target.GetData(), block);
    EXPECT_EQ(Texts(target), (std::vector<std::string>{"alpha", "beta"}));
    EXPECT_EQ(moved.GetCount(), 0u);
    // Taking over the block and then emptying the source would lose everything here, since both
    // are the same array.
    target = std::move(target);
    EXPECT_EQ(Texts(target), (std::vector<std::string>{"alpha", "beta"}));
    FailNextHeapAllocations(1);
    target.Grow(1000);
    EXPECT_EQ(targetOwner, kStatusOutOfMemory);
    EXPECT_EQ(sourceOwner, 0);

    // Like a copy, a moved-into array takes over the error cell; the
    // status goes with the block and the source is left at 0.
    CDynStringArray failed(std::move(target));
    EXPECT_EQ(failed.GetStatus(), kStatusOutOfMemory);
    EXPECT_EQ(target.GetStatus(), 0);
    // The emptied source still holds its error cell and passes it on, so the failure below reaches
    // sourceOwner.
    CDynStringArray fromSource(std::move(source));
    FailNextHeapAllocations(1);
    fromSource.Grow(100);
    EXPECT_EQ(sourceOwner, kStatusOutOfMemory);
}

TEST_F(DynArrayTest, SetSizeMakesAnExactBlock) {
    CDynIntArray array;
    for (std::int32_t v : {1, 2, 3, 4, 5}) {
        array.Add(v);
    }
    EXPECT_TRUE(array.SetSize(3));
    EXPECT_EQ(Contents(array), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(array.GetCapacity(), 3u);

    // The elements 4 and 5 went with the old block, so the two new cells read as 0.
    EXPECT_TRUE(array.SetSize(5));
    EXPECT_EQ(Contents(array), (std::vector<std::int32_t>{1, 2, 3, 0, 0}));
    EXPECT_TRUE(array.Add(6)) << "the exact block grows again on the next Add";
    EXPECT_EQ(array.GetCapacity(), 11u);

    EXPECT_TRUE(array.SetSize(0));
    EXPECT_EQ(array.GetCount(), 0u);
    EXPECT_EQ(array.GetCapacity(), 0u);

    std::int32_t owner = 0;
    array.SetErrorCell(&owner);
    array.Add(1);
    FailNextHeapAllocations(1);
    EXPECT_FALSE(array.SetSize(4));
    EXPECT_EQ(array.GetCount(), 0u);
    EXPECT_EQ(owner, kStatusOutOfMemory);
    // Unlike the failure before it, this call does set the count: two cells exist although the
    // answer is false.
    EXPECT_FALSE(array.SetSize(2)) << "reallocates, but the status is 3000";
    EXPECT_EQ(array.GetCount(), 2u);
}

TEST_F(DynArrayTest, RemoveAllKeepsTheStatus) {
    CDynIntArray array;
    FailNextHeapAllocations(1);
    // This Add hits the refusal; the next one gets a block but its store is skipped, so there is a
    // block for RemoveAll to free.
    array.Add(1);
    array.Add(2);
    array.RemoveAll();
    EXPECT_EQ(array.GetCount(), 0u);
    EXPECT_EQ(array.GetCapacity(), 0u);
    EXPECT_EQ(array.GetStatus(), kStatusOutOfMemory);
}

} // namespace
