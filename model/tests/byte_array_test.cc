/*
 * Resizes a byte array down, up and to zero, checking that the surviving bytes stay and that a
 * read past the count gives 0.
 */
#include "model/byte_array.h"

#include <gtest/gtest.h>

#include "core/heap_seam.h"

namespace {

TEST(ByteArrayTest, SetSizeKeepsTheBytesThatFitAndZeroesNewOnes) {
    CByteArray bytes;
    bytes.Add(7);
    bytes.Add(8);
    bytes.Add(9);
    EXPECT_TRUE(bytes.SetSize(2));
    EXPECT_EQ(bytes.GetCount(), 2u);
    EXPECT_EQ(bytes.GetCapacity(), 2u);
    EXPECT_EQ(bytes.ElementAt(1), 8);
    EXPECT_EQ(bytes.ElementAt(2), 0) << "out of range";
    EXPECT_TRUE(bytes.SetSize(4));
    EXPECT_EQ(bytes.ElementAt(0), 7);
    EXPECT_EQ(bytes.ElementAt(3), 0);
    EXPECT_TRUE(bytes.SetSize(0));
    EXPECT_EQ(bytes.GetCount(), 0u);

    // The array is empty here, so a failed growth shows as false, status 3000 and an unchanged
    // count.
    FailNextHeapAllocations(1);
    EXPECT_FALSE(bytes.SetSize(3));
    EXPECT_EQ(bytes.GetStatus(), 3000);
    EXPECT_EQ(bytes.GetCount(), 0u);
}

} // namespace
