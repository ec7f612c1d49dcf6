/*
 * Checks a vector of byte cells that takes its buffer at the first valid write, shares it between
 * copies until one of them changes, and skips a write when memory runs out. Reading a cell without
 * a buffer or outside the count gives 0.
 */
#include "core/byte_vector.h"

#include <gtest/gtest.h>

#include "core/heap_seam.h"

namespace {

class ByteVectorTest : public ::testing::Test {
protected:
    // Clears a failure that a test left armed, so it can't hit the next one.
    void TearDown() override { FailNextHeapAllocations(0); }
};

TEST_F(ByteVectorTest, CellsInsideTheCountOnly) {
    CByteVector cells(25);
    EXPECT_EQ(cells.GetSize(), 0u) << "no buffer yet";
    EXPECT_EQ(cells.GetCellCount(), 25u);
    EXPECT_EQ(cells.GetAt(3), 0);
    cells.SetAt(25, 1);
    EXPECT_TRUE(cells.IsNull()) << "an index out of range changes nothing";
    EXPECT_EQ(cells.GetAt(25), 0);

    cells.OrAt(3, 0x10);
    EXPECT_EQ(cells.GetSize(), 25u);
    EXPECT_TRUE(cells.TestAt(3, 0x30));
    EXPECT_FALSE(cells.TestAt(3, 0x0F));
    EXPECT_TRUE(cells.IsSetAt(3));
    EXPECT_FALSE(cells.IsSetAt(2));

    cells.SetAt(24, 0xA5);
    EXPECT_EQ(cells.GetAt(24), 0xA5);
    // 0xA5 | 0x0A is 0xAF, and 0xAF & 0x3C is 0x2C.
    cells.OrAt(24, 0x0A);
    EXPECT_EQ(cells.GetAt(24), 0xAF);
    cells.AndAt(24, 0x3C);
    EXPECT_EQ(cells.GetAt(24), 0x2C);
    EXPECT_EQ(cells.GetAt(23), 0) << "neighbouring cells keep their bits";
    EXPECT_EQ(cells.GetAt(3), 0x10);
}

TEST_F(ByteVectorTest, CopiesShareUntilAChange) {
    CByteVector original(4);
    original.SetAt(1, 7);
    CByteVector copy(original);
    original.SetAt(1, 9);
    EXPECT_EQ(copy.GetAt(1), 7);
    copy = original;
    EXPECT_EQ(copy.GetAt(1), 9);
}

TEST_F(ByteVectorTest, AWriteWithoutMemoryIsSkipped) {
    CByteVector original(4);
    original.SetAt(0, 1);
    CByteVector copy(original);
    // The copy still shares the original's buffer, so its first change needs memory of its own.
    FailNextHeapAllocations(1);
    copy.OrAt(0, 2);
    EXPECT_EQ(copy.GetStatus(), kStatusOutOfMemory);
    EXPECT_EQ(copy.GetSize(), 0u);
    EXPECT_EQ(copy.GetAt(0), 0);
    EXPECT_EQ(original.GetAt(0), 1);
}

} // namespace
