/*
 * Checks CEmergencyPool, which serves blocks from one region whose size is set by Init. Alloc
 * takes a free block only if a free remainder is left behind the request and its header. Free
 * joins a block with its free neighbours, and IsEmpty answers true when nothing is handed out.
 */
#include "core/emergency_pool.h"

#include <cstdint>

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t kHeader = CEmergencyPool::kHeaderSize;

TEST(EmergencyPoolTest, ExactAndNearFitsAreRefusedBecauseEveryBlockIsSplit) {
    constexpr std::uint32_t n = 40;
    struct Case {
        std::uint32_t pool_size;
        bool accepted;
    };
    // With a header of 12 bytes, n + 12 is an exact fit. The remainder must be at least 9 bytes,
    // so 40 is served from 61 bytes and refused from 60.
    const Case cases[] = {
        {n + 11, false}, {n + 12, false}, {n + 16, false},
        {n + 20, false}, {n + 21, true},  {n + 64, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pool_size);
        CEmergencyPool pool;
        pool.Init(c.pool_size);
        void* p = pool.Alloc(n);
        EXPECT_EQ(p != nullptr, c.accepted);
        EXPECT_EQ(pool.IsEmpty(), !c.accepted);
    }
}

TEST(EmergencyPoolTest, RequestsLargerThanEveryBlockAreRefused) {
    CEmergencyPool pool;
    pool.Init(64);
    // Adding the header to the largest value would wrap in 32 bits: UINT32_MAX + 12 gives 11,
    // which would look small enough to fit.
    for (const std::uint32_t n : {65u, 1000u, UINT32_MAX - kHeader, UINT32_MAX}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(pool.Alloc(n), nullptr);
        EXPECT_TRUE(pool.IsEmpty());
    }
}

TEST(EmergencyPoolTest, NineByteRemainderIsAFreeBlockThatMergesBack) {
    constexpr std::uint32_t n = 40;
    CEmergencyPool pool;
    pool.Init(n + 21);
    void* p = pool.Alloc(n);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(pool.Alloc(0), nullptr) << "a 9-byte block cannot serve anything";
    pool.Free(p);
    EXPECT_TRUE(pool.IsEmpty());
    EXPECT_NE(pool.Alloc(n), nullptr) << "the merged block covers the whole pool again";
}

TEST(EmergencyPoolTest, FreeingNeighboursInEitherOrderLeavesOneBlock) {
    for (bool first_then_second : {true, false}) {
        SCOPED_TRACE(first_then_second);
        CEmergencyPool pool;
        pool.Init(1000);
        void* a = pool.Alloc(100);
        void* b = pool.Alloc(100);
        void* c = pool.Alloc(100);
        ASSERT_TRUE(a && b && c);
        pool.Free(first_then_second ? a : b);
        pool.Free(first_then_second ? b : a);
        // The merged block holds 2 * (100 + header) bytes, so one request
        // needing all but 21 of them fits where the freed blocks were.
        void* big = pool.Alloc(2 * (100 + kHeader) - kHeader - 21);
        // The untouched tail also has room for this request of 191 bytes, so the address is what
        // proves the merge.
        EXPECT_EQ(big, a);
        pool.Free(big);
        pool.Free(c);
        EXPECT_TRUE(pool.IsEmpty());
    }
}

TEST(EmergencyPoolTest, FreeMergesWithBothNeighboursAndKeepsLinksConsistent) {
    CEmergencyPool pool;
    pool.Init(1000);
    void* a = pool.Alloc(50);
    void* b = pool.Alloc(50);
    void* c = pool.Alloc(50);
    void* d = pool.Alloc(50);
    pool.Free(a);
    pool.Free(c);
    pool.Free(b); // joins a, b and c
    void* again = pool.Alloc(3 * (50 + kHeader) - kHeader - 21);
    EXPECT_EQ(again, a);
    pool.Free(d);
    pool.Free(again);
    EXPECT_TRUE(pool.IsEmpty());
    // Served from the start of the pool, this shows that the four blocks and the tail are one
    // again.
    EXPECT_EQ(pool.Alloc(1000 - kHeader - 21), a);
}

TEST(EmergencyPoolTest, ContainsAndForeignPointers) {
    CEmergencyPool pool;
    pool.Init(256);
    int outside = 0;
    void* p = pool.Alloc(10);
    EXPECT_TRUE(pool.Contains(p));
    EXPECT_FALSE(pool.Contains(&outside));
    pool.Free(&outside); // ignored
    EXPECT_FALSE(pool.IsEmpty());
}

TEST(EmergencyPoolTest, PoolWithoutMemoryRefusesEverything) {
    CEmergencyPool pool;
    EXPECT_EQ(pool.Alloc(1), nullptr);
    EXPECT_TRUE(pool.IsEmpty());
    pool.Init(4);
    // Four bytes cannot hold even a header, so a request for nothing fails too.
    EXPECT_EQ(pool.Alloc(0), nullptr);
}

} // namespace
