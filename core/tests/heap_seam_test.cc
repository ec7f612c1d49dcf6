#include "core/heap_seam.h"

#include <gtest/gtest.h>

namespace {

TEST(HeapSeamTest, RefusesExactlyTheRequestedNumberOfAllocations) {
    FailNextHeapAllocations(2);
    EXPECT_EQ(HeapAllocate(16), nullptr);
    EXPECT_EQ(HeapAllocate(16), nullptr);
    void* third = HeapAllocate(16);
    EXPECT_NE(third, nullptr);
    HeapFree(third);
}

TEST(HeapSeamTest, ZeroCancelsAPendingRefusal) {
    FailNextHeapAllocations(5);
    FailNextHeapAllocations(0);
    void* memory = HeapAllocate(8);
    EXPECT_NE(memory, nullptr);
    HeapFree(memory);
}

TEST(HeapSeamTest, ZeroBytesStillGiveAPointerThatCanBeFreed) {
    void* first = HeapAllocate(0);
    void* second = HeapAllocate(0);
    EXPECT_NE(first, nullptr);
    EXPECT_NE(first, second);
    HeapFree(first);
    HeapFree(second);
    HeapFree(nullptr);
}

} // namespace
