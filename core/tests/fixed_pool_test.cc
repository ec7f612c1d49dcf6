/*
 * Checks that a pool turns one heap block into a chain of free elements. Carve returns the first
 * element, which is also the slab's address, and NextFree follows the link kept in each element
 * until it gives null. With no elements to carve, or when the heap refuses the block, Carve
 * returns null.
 */
#include "core/fixed_pool.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "core/heap_seam.h"

namespace {

TEST(FixedPoolTest, CarvesAChainOfEveryElementInAddressOrder) {
    // The sizes test the rounding: 1 is too small to hold a link, and 108 is no multiple of 8, so
    // with 8-byte pointers an element takes at least 112 bytes.
    for (const auto& [size, count] : {std::pair{40u, 128u}, std::pair{108u, 128u}, {1u, 3u}}) {
        CFixedPool pool(size, count);
        EXPECT_GE(pool.GetElementSize(), size);
        EXPECT_GE(pool.GetElementSize(), sizeof(void*)) << "room for a full pointer link";
        EXPECT_EQ(pool.GetElementSize() % alignof(void*), 0u);
        void* slab = pool.Carve();
        ASSERT_NE(slab, nullptr);
        EXPECT_EQ(pool.GetSlab(), slab);
        std::uint32_t links = 0;
        auto* expected = static_cast<unsigned char*>(slab);
        for (void* element = slab; element != nullptr; element = CFixedPool::NextFree(element)) {
            // Neighbours must lie exactly one element size apart, so the chain has no gaps and no
            // overlaps.
            EXPECT_EQ(element, expected);
            expected += pool.GetElementSize();
            ++links;
        }
        EXPECT_EQ(links, count);
        pool.FreeSlab();
        EXPECT_EQ(pool.GetSlab(), nullptr);
    }
}

TEST(FixedPoolTest, GivesNothingWhenThereIsNothingToCarve) {
    CFixedPool empty(40, 0);
    EXPECT_EQ(empty.Carve(), nullptr);
    CFixedPool refused(40, 8);
    // The seam makes just the next allocation fail, and the pool must not keep a slab pointer
    // after that.
    FailNextHeapAllocations(1);
    EXPECT_EQ(refused.Carve(), nullptr);
    EXPECT_EQ(refused.GetSlab(), nullptr);
}

} // namespace
