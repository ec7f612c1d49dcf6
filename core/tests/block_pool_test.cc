/*
 * Checks the allocator beneath the byte blocks and strings: how requests are rounded up, how small
 * buffers are recycled, when a buffer is copied, and what happens when the heap refuses. Buffers
 * are handled raw here, so each test keeps the reference counts right itself. Free lists, the
 * emergency pool and the low-memory flags outlive a single test, which is why tests that depend on
 * them empty the pools first.
 */
#include "core/block_pool.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/message_hook.h"

namespace {

TEST(BlockPoolTest, SizeClasses) {
    // Two small classes, 28 and 124, come first; larger requests go up to a multiple of 128, so
    // 125 gives 128, 129 gives 256 and 1000 gives 1024.
    const std::pair<std::uint64_t, std::uint64_t> cases[] = {
        {0, 28}, {28, 28}, {29, 124}, {124, 124}, {125, 128}, {128, 128}, {129, 256}, {1000, 1024},
    };
    for (const auto& [request, capacity] : cases) {
        EXPECT_EQ(BlockSizeClass(request), capacity) << "request " << request;
        BlockBuffer* buffer = BlockAlloc(BlockClient::Bytes, request);
        EXPECT_EQ(buffer->capacity, capacity);
        EXPECT_EQ(buffer->refs, 1);
        BlockRelease(BlockClient::Bytes, buffer);
    }
}

TEST(BlockPoolTest, SmallClassesComeBackFromTheSharedFreeLists) {
    // One request for each small class: 10 falls into the class of 28 bytes, 100 into that of 124.
    for (std::uint64_t request : {10, 100}) {
        SCOPED_TRACE(request);
        BlockBuffer* first = BlockAlloc(BlockClient::Bytes, request);
        BlockRelease(BlockClient::Bytes, first);
        BlockBuffer* again = BlockAlloc(BlockClient::String, request);
        EXPECT_EQ(again, first) << "the other client reuses the released buffer";
        EXPECT_EQ(again->refs, 1);
        BlockRelease(BlockClient::String, again);
    }
    // Starts again from empty free lists; two buffers held at the same time must then be different
    // ones.
    FreeBlockPools();
    BlockBuffer* held = BlockAlloc(BlockClient::Bytes, 10);
    BlockBuffer* fresh = BlockAlloc(BlockClient::Bytes, 10);
    EXPECT_NE(held, fresh);
    BlockRelease(BlockClient::Bytes, held);
    BlockRelease(BlockClient::Bytes, fresh);
    FreeBlockPools();
}

TEST(BlockPoolTest, MakeUniqueCopiesSharedOrTooSmallBuffers) {
    BlockBuffer* original = BlockAlloc(BlockClient::Bytes, 5);
    std::memcpy(original->Data(), "abcde", 5);
    original->length = 5;

    BlockBuffer* handle = original;
    BlockMakeUnique(BlockClient::Bytes, handle, 5);
    EXPECT_EQ(handle, original) << "private and large enough: untouched";

    // Raising the count by hand plays the part of a second handle, so the next call has to copy
    // and give one reference back, leaving the original at 1.
    ++original->refs; // a second handle shares it
    BlockMakeUnique(BlockClient::Bytes, handle, 5);
    EXPECT_NE(handle, original);
    EXPECT_EQ(original->refs, 1);
    EXPECT_EQ(std::string(handle->Data(), handle->length), "abcde");

    // Takes over the reference of `handle` without raising the count. After the next call `handle`
    // may point to a released buffer, which is why only `grown` is released at the end.
    BlockBuffer* grown = handle;
    BlockMakeUnique(BlockClient::Bytes, grown, 200);
    EXPECT_EQ(grown->capacity, 256u);
    EXPECT_EQ(std::string(grown->Data(), grown->length), "abcde");

    BlockBuffer* none = nullptr;
    BlockMakeUnique(BlockClient::Bytes, none, 3);
    ASSERT_NE(none, nullptr);
    // Asking for room from a null handle gives a buffer but no contents: the length stays 0, not
    // 3.
    EXPECT_EQ(none->length, 0u);

    for (BlockBuffer* b : {original, grown, none}) {
        BlockRelease(BlockClient::Bytes, b);
    }
}

TEST(BlockPoolTest, AppendingByteByByteCopiesTheBufferALogarithmicNumberOfTimes) {
    // A million appends of one byte: with a buffer that grew by its size
    // class alone, each 128 bytes would copy all before them (quadratic).
    BlockBuffer* handle = nullptr;
    int copies = 0;
    for (std::uint32_t length = 0; length < 1000000; ++length) {
        const BlockBuffer* before = handle;
        BlockMakeUnique(BlockClient::Bytes, handle, std::uint64_t{length} + 1);
        // A changed pointer means the contents moved to another buffer; the very first allocation
        // is counted too.
        copies += handle != before ? 1 : 0;
        handle->Data()[length] = 'x';
        handle->length = length + 1;
    }
    // If each copy adds half the size, going from 128 bytes to a million takes about 23 steps, as
    // 1.5 to the 23rd is roughly 11,200. The limit of 40 leaves room for the small classes, while
    // steps of 128 bytes would need thousands.
    EXPECT_LT(copies, 40);
    EXPECT_LT(handle->capacity, 1500000u) << "half as much again at most";
    BlockRelease(BlockClient::Bytes, handle);
}

TEST(BlockPoolTest, HeapFailureSwitchesOnlyThatClientToThePoolUntilItEmpties) {
    FreeBlockPools();
    ASSERT_TRUE(EmergencyPool().IsEmpty());
    SetBlockHeapRefusal(true);
    BlockBuffer* low = BlockAlloc(BlockClient::String, 500);
    // The refusal is lifted after a single allocation, so when the next string buffer also comes
    // from the pool, the client's low-memory flag must be the reason.
    SetBlockHeapRefusal(false);
    EXPECT_TRUE(EmergencyPool().Contains(low));
    EXPECT_TRUE(StringMemoryLow());
    EXPECT_FALSE(BlockMemoryLow(BlockClient::Bytes));

    BlockBuffer* still_pool = BlockAlloc(BlockClient::String, 500);
    EXPECT_TRUE(EmergencyPool().Contains(still_pool))
        << "the heap is not tried while the flag is set";
    // The low-memory flag belongs to one client, so byte blocks must still get their memory from
    // the heap.
    BlockBuffer* heap = BlockAlloc(BlockClient::Bytes, 500);
    EXPECT_FALSE(EmergencyPool().Contains(heap)) << "the other client still tries the heap";

    BlockRelease(BlockClient::String, low);
    // Releasing one of the two pool buffers is not enough: the flag falls only when the last one
    // goes back and the pool is empty.
    EXPECT_TRUE(StringMemoryLow()) << "the pool still holds a block";
    BlockRelease(BlockClient::String, still_pool);
    EXPECT_FALSE(StringMemoryLow());
    EXPECT_TRUE(EmergencyPool().IsEmpty());
    BlockRelease(BlockClient::Bytes, heap);
}

void PrintToStderr(const char* text) {
    fprintf(stderr, "[%s]", text);
}

TEST(BlockPoolDeathTest, ExhaustedPoolReportsTwoMessagesAndExits) {
    // The hook and the refusal are set inside the statement, which runs in the child process, so
    // nothing has to be undone here.
    EXPECT_EXIT(
        {
            MessageHook = PrintToStderr;
            SetBlockHeapRefusal(true);
            for (;;) {
                // The buffers are never released, so the pool must run out and end the loop by
                // exiting.
                BlockAlloc(BlockClient::String, 4000);
            }
        },
        ::testing::ExitedWithCode(1),
        "^\\[ERROR in CBlockDyn object: \\]\\[memory allocation failure\\]$");
}

TEST(BlockPoolDeathTest, ErrorCodesAndTheirTexts) {
    MessageHook = PrintToStderr;
    EXPECT_EXIT(BlockDynError(kBlockCharacterLimit), ::testing::ExitedWithCode(1),
                "^\\[ERROR in CBlockDyn object: \\]\\[exceeded character limit\\]$");
    // A code without a text of its own still prints the heading and exits with 1, but no second
    // message follows.
    EXPECT_EXIT(BlockDynError(7), ::testing::ExitedWithCode(1),
                "^\\[ERROR in CBlockDyn object: \\]$");
    MessageHook = nullptr;
}

} // namespace
