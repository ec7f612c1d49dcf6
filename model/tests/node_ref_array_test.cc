/*
 * Checks an array of counted node handles: its growth, its limits and its behaviour when memory
 * runs out. Adding shares a node, while clearing, shrinking or a failed growth releases the
 * array's handles, which the tests follow through the count of live nodes. Reaching the maximum
 * count keeps the elements, but a refused allocation empties the array. In both cases a status is
 * set, and after a heap failure it stays set.
 */
#include "model/node_ref_array.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "model/node_ref.h"
#include "model/tests/test_nodes.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

class NodeRefArrayTest : public ::testing::Test {
protected:
    void TearDown() override {
        FailNextHeapAllocations(0);
        // The array is a member and outlives TearDown, so it must let go of its nodes before the
        // live count is checked.
        array_.Clear();
        EXPECT_EQ(TestNode::Live(), 0) << "nodes leaked";
    }

    // Adds `count` new nodes named by their index.
    void Fill(std::uint32_t count) {
        // Names restart at "0" with each call, so after Fill(4) and Fill(1) the last element is
        // called "0" again.
        for (std::uint32_t i = 0; i < count; ++i) {
            array_.Add(MakeTestNode(kNodeWord, std::to_string(i)));
        }
    }

    CNodeRefArray array_;
};

TEST_F(NodeRefArrayTest, AddSharesTheNodesAndDoublesTheBlock) {
    const CNodeRef node = MakeTestNode(kNodeWord, "n");
    EXPECT_TRUE(array_.Add(node));
    // One reference is the local handle's and one the array's.
    EXPECT_EQ(node->GetRefCount(), 2);
    EXPECT_EQ(array_.GetCapacity(), 6u);
    Fill(4);
    EXPECT_EQ(array_.GetCapacity(), 6u);
    // The block of 6 is replaced at the sixth element, before it is completely full.
    Fill(1);
    EXPECT_EQ(array_.GetCapacity(), 15u) << "twice the count, and the slack";
    EXPECT_EQ(array_.GetCount(), 6u);
    EXPECT_TRUE(array_.GetAt(0).IsSame(node));
    EXPECT_EQ(Text(array_.GetAt(5).ToText()), "0");
    EXPECT_TRUE(array_.GetAt(6).IsEmpty());
    EXPECT_EQ(&array_.GetAt(99), &EmptyNodeRefArrayElement());
    array_.Clear();
    EXPECT_EQ(array_.GetCount(), 0u);
    EXPECT_EQ(array_.GetCapacity(), 0u);
    EXPECT_EQ(TestNode::Live(), 1) << "clearing releases the nodes";
}

TEST_F(NodeRefArrayTest, AddGrowsGeometricallyAndStopsFull) {
    const CNodeRef node = MakeTestNode(kNodeWord, "n");
    std::uint32_t blocks = 0;
    std::uint32_t capacity = 0;
    // The same node is added over and over, as duplicates are allowed. Each change of capacity
    // counts as one new block, and doubling keeps their number small.
    for (std::uint32_t i = 0; i < CNodeRefArray::kMaxCount; ++i) {
        ASSERT_TRUE(array_.Add(node)) << i;
        if (array_.GetCapacity() != capacity) {
            capacity = array_.GetCapacity();
            ++blocks;
        }
    }
    EXPECT_LE(blocks, 20u);
    EXPECT_LE(array_.GetCapacity(), CNodeRefArray::kMaxCapacity);
    EXPECT_EQ(array_.GetStatus(), 0);

    EXPECT_FALSE(array_.Add(node));
    EXPECT_EQ(array_.GetStatus(), CNodeRefArray::kStatusFull);
    EXPECT_EQ(array_.GetCount(), CNodeRefArray::kMaxCount) << "the elements are kept";
    EXPECT_EQ(array_.GetCapacity(), capacity);
    EXPECT_TRUE(array_.GetAt(CNodeRefArray::kMaxCount - 1).IsSame(node));
}

TEST_F(NodeRefArrayTest, ReserveMakesTheArrayExactlyThatLong) {
    Fill(4);
    // Reserve sets the count as well as the capacity: going from 4 to 2 releases the last two
    // nodes, and going to 5 adds three empty handles.
    EXPECT_TRUE(array_.Reserve(2));
    EXPECT_EQ(array_.GetCount(), 2u);
    EXPECT_EQ(array_.GetCapacity(), 2u);
    EXPECT_EQ(TestNode::Live(), 2);
    EXPECT_EQ(Text(array_.GetAt(1).ToText()), "1");
    EXPECT_TRUE(array_.Reserve(5));
    EXPECT_EQ(array_.GetCount(), 5u);
    EXPECT_TRUE(array_.GetAt(4).IsEmpty());
    EXPECT_TRUE(array_.Reserve(0));
    EXPECT_EQ(array_.GetCapacity(), 0u);
    EXPECT_EQ(TestNode::Live(), 0);
}

TEST_F(NodeRefArrayTest, AFailedGrowthEmptiesTheArrayAndTheStatusStays) {
    std::int32_t cell = 0;
    array_.SetErrorCell(&cell);
    Fill(5);
    // The node is made before the failure is armed, so the refused allocation is the array's own.
    // Five elements are already stored, and the sixth needs a new block.
    const CNodeRef refused = MakeTestNode(kNodeWord, "refused");
    FailNextHeapAllocations(1);
    EXPECT_FALSE(array_.Add(refused));
    EXPECT_EQ(array_.GetStatus(), 3000);
    EXPECT_EQ(cell, 3000);
    EXPECT_EQ(array_.GetCount(), 0u);
    EXPECT_EQ(TestNode::Live(), 1) << "only the refused node is held, by its own handle";

    // With the status still set, an Add that has to allocate gets its block of 6 but reports
    // failure and stores nothing. The next Add fits into that block and succeeds.
    EXPECT_FALSE(array_.Add(MakeTestNode(kNodeWord, "a"))) << "a new block, nothing stored";
    EXPECT_EQ(array_.GetCapacity(), 6u);
    EXPECT_TRUE(array_.Add(MakeTestNode(kNodeWord, "b")));
    EXPECT_EQ(Text(array_.GetAt(0).ToText()), "b");
    // Reserve also returns false here, yet it does the work: the count becomes 3 and "b" is
    // carried over.
    EXPECT_FALSE(array_.Reserve(3)) << "a new block while the status is set";
    EXPECT_EQ(array_.GetCount(), 3u);
    EXPECT_EQ(Text(array_.GetAt(0).ToText()), "b");
    EXPECT_EQ(array_.GetStatus(), 3000);
}

TEST_F(NodeRefArrayTest, AReserveRefusedByTheHeapEmptiesTheArray) {
    Fill(2);
    FailNextHeapAllocations(1);
    // The two stored nodes are released too, so a failed Reserve does not leave the old contents
    // behind.
    EXPECT_FALSE(array_.Reserve(8));
    EXPECT_EQ(array_.GetStatus(), 3000);
    EXPECT_EQ(array_.GetCount(), 0u);
    EXPECT_EQ(TestNode::Live(), 0);
}

} // namespace
