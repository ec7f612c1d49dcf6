#include "core/heap_seam.h"

#include <gtest/gtest.h>

#include <thread>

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

TEST(HeapSeamTest, ASmallBlockGivenBackServesTheNextRequestOfItsSize) {
    if (!kHeapKeepsBlocks) {
        GTEST_SKIP() << "a sanitised build keeps no blocks";
    }
    void* block = HeapAllocate(40);
    ASSERT_NE(block, nullptr);
    HeapFree(block);
    void* other = HeapAllocate(200);
    EXPECT_NE(other, block) << "another size";
    FailNextHeapAllocations(1);
    EXPECT_EQ(HeapAllocate(40), nullptr) << "a refusal comes first";
    void* again = HeapAllocate(33);
    EXPECT_EQ(again, block);
    HeapFree(again);
    HeapFree(other);
}

// A thread's kept blocks go back to the C library when it ends; the leak
// checker of the sanitizer build reports them otherwise.
TEST(HeapSeamTest, AThreadGivesItsKeptBlocksBackWhenItEnds) {
    std::thread worker([] {
        void* blocks[100];
        for (void*& block : blocks) {
            block = HeapAllocate(24);
        }
        for (void* block : blocks) {
            HeapFree(block);
        }
    });
    worker.join();
}

// A sanitised build gives every block back to the C library at once, so
// that its leak checker finds no kept block and a use after the block was
// given back is reported as such.
#if defined(__SANITIZE_ADDRESS__)
TEST(HeapSeamDeathTest, ABlockGivenBackIsReportedWhenUsed) {
    EXPECT_FALSE(kHeapKeepsBlocks);
    EXPECT_DEATH(
        {
            auto* block = static_cast<char*>(HeapAllocate(40));
            HeapFree(block);
            block[8] = 1;
        },
        "heap-use-after-free");
}
#endif

} // namespace
