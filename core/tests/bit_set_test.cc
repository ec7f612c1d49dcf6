/*
 * Checks a bit set of fixed length whose buffer appears only when a bit is first set. Much of it
 * turns on the difference between IsNull (no buffer) and IsEmpty (no bit set), since both states
 * have to behave as the same empty set. The rest covers copies that stay independent, the byte
 * layout and a refused allocation.
 */
#include "core/bit_set.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "core/heap_seam.h"

namespace {

class BitSetTest : public ::testing::Test {
protected:
    // The refusal test ends with one refusal still pending, because its last write needs no heap.
    // Clearing it here keeps it from the next test, also when an assertion fails midway.
    void TearDown() override { FailNextHeapAllocations(0); }
};

TEST_F(BitSetTest, BitsInsideTheLengthOnly) {
    CBitSet set(10);
    // Runs two past the length of 10, so reading bits 10 and 11 must give 0 as well.
    for (std::uint32_t bit = 0; bit < 12; ++bit) {
        EXPECT_EQ(set.TestBit(bit), 0);
    }
    set.SetBit(10, true);
    EXPECT_TRUE(set.IsNull()) << "a bit beyond the length changes nothing";
    set.SetBit(9, true);
    set.SetBit(0, true);
    EXPECT_EQ(set.TestBit(9), 1);
    EXPECT_EQ(set.TestBit(0), 1);
    EXPECT_EQ(set.TestBit(8), 0);
    std::uint8_t bytes[2] = {};
    // Ten bits take two bytes, lowest bit first: bit 0 is 0x01 in the first byte, and bit 9 is bit
    // 1 of the second, 0x02.
    EXPECT_EQ(set.GetBytes(bytes, 2), 2u);
    EXPECT_EQ(bytes[0], 0x01);
    EXPECT_EQ(bytes[1], 0x02);
    set.SetBit(9, false);
    set.SetBit(0, false);
    // Clearing the last bit keeps the buffer, so the set is empty but no longer null.
    EXPECT_FALSE(set.IsNull());
    EXPECT_TRUE(set.IsEmpty());
}

TEST_F(BitSetTest, ACopyKeepsTheBitsItWasMadeWith) {
    CBitSet original(16);
    original.SetBit(3, true);
    CBitSet copy(original);
    // Made with another length on purpose: assignment has to take over the 16 bits of the source
    // as well.
    CBitSet assigned(4);
    assigned = original;
    EXPECT_EQ(assigned.GetBitCount(), 16u);
    // Both the copy and the original are changed, so that a write leaking in either direction
    // would be seen.
    copy.SetBit(4, true);
    original.SetBit(3, false);
    EXPECT_EQ(copy.TestBit(3), 1);
    EXPECT_EQ(copy.TestBit(4), 1);
    EXPECT_EQ(assigned.TestBit(3), 1);
    EXPECT_EQ(assigned.TestBit(4), 0);
    EXPECT_EQ(original.TestBit(3), 0);
    assigned = assigned;
    EXPECT_EQ(assigned.TestBit(3), 1);
}

TEST_F(BitSetTest, AndAndOrWithAndWithoutBuffers) {
    CBitSet none(16);
    CBitSet some(16);
    some.SetBit(1, true);
    some.SetBit(9, true);

    CBitSet x(some);
    x.Or(none);
    EXPECT_EQ(x.TestBit(9), 1) << "Or with an empty set changes nothing";
    x.And(none);
    EXPECT_TRUE(x.IsNull()) << "And with a set without a buffer clears";

    CBitSet empty(16);
    empty.And(some);
    EXPECT_TRUE(empty.IsNull()) << "a set without a buffer stays empty";
    empty.Or(some);
    EXPECT_EQ(empty.TestBit(1), 1);
    EXPECT_EQ(empty.TestBit(9), 1);

    // The mask has bits 2 and 9 and the set bits 1 and 9, so only 9 may remain.
    CBitSet mask(16);
    mask.SetBit(9, true);
    mask.SetBit(2, true);
    CBitSet result(some);
    result.And(mask);
    EXPECT_EQ(result.TestBit(1), 0);
    EXPECT_EQ(result.TestBit(9), 1);
    EXPECT_EQ(result.TestBit(2), 0);
    EXPECT_EQ(some.TestBit(1), 1) << "the set it was copied from is unchanged";

    // Four bits fill one byte, so And touches only bits 0 to 7: bit 1 is in both sets, and bit 9
    // lies in the second byte.
    CBitSet shortMask(4);
    shortMask.SetBit(1, true);
    CBitSet longer(some);
    longer.And(shortMask);
    EXPECT_EQ(longer.TestBit(1), 1);
    EXPECT_EQ(longer.TestBit(9), 1) << "bytes beyond the other's are left as they are";

    CBitSet self(some);
    self.And(self);
    self.Or(self);
    EXPECT_TRUE(self == some);
}

TEST_F(BitSetTest, Equality) {
    CBitSet empty16(16);
    // Setting and clearing a bit leaves a buffer of zero bytes, which must equal a set that never
    // had one, whichever side it is on.
    CBitSet zeroed16(16);
    zeroed16.SetBit(5, true);
    zeroed16.SetBit(5, false);
    EXPECT_TRUE(empty16 == zeroed16);
    EXPECT_TRUE(zeroed16 == empty16);
    EXPECT_FALSE(CBitSet(8) == CBitSet(16)) << "different lengths, both empty";

    CBitSet a(16);
    a.SetBit(12, true);
    CBitSet b(16);
    b.SetBit(12, true);
    EXPECT_TRUE(a == b);
    b.SetBit(13, true);
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(a == empty16);
}

TEST_F(BitSetTest, BytesInAndOut) {
    CBitSet set(12);
    std::uint8_t out[4] = {0xAA, 0xAA, 0xAA, 0xAA};
    // Without a buffer the result is 0, yet the two bytes that 12 bits need are still zeroed in
    // the output.
    EXPECT_EQ(set.GetBytes(out, 4), 0u);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(out[2], 0xAA) << "only the set's two bytes are written";

    // 0x81 sets bits 0 and 7, 0x0F sets bits 8 to 11; the two 0x77 bytes lie beyond the set and
    // must be ignored.
    const std::uint8_t in[4] = {0x81, 0x0F, 0x77, 0x77};
    set.SetBytes(in, 4);
    EXPECT_EQ(set.TestBit(0), 1);
    EXPECT_EQ(set.TestBit(7), 1);
    EXPECT_EQ(set.TestBit(11), 1);
    std::uint8_t back[4] = {};
    EXPECT_EQ(set.GetBytes(back, 4), 2u);
    EXPECT_EQ(back[0], 0x81);
    EXPECT_EQ(back[1], 0x0F);
    EXPECT_EQ(back[2], 0);

    std::uint8_t one = 0;
    // The result is the set's own size, 2, even though there is room for just one byte; a caller
    // cannot take it as the count written.
    EXPECT_EQ(set.GetBytes(&one, 1), 2u);
    EXPECT_EQ(one, 0x81);
}

TEST_F(BitSetTest, ARefusedBufferSkipsTheChange) {
    CBitSet original(16);
    original.SetBit(2, true);
    CBitSet copy(original);
    FailNextHeapAllocations(1);
    // Writing to a shared buffer needs a private one first. When that is refused, the copy ends up
    // without a buffer and the bit is not set.
    copy.SetBit(3, true);
    EXPECT_EQ(copy.GetStatus(), kStatusOutOfMemory);
    EXPECT_TRUE(copy.IsNull());
    EXPECT_EQ(original.TestBit(2), 1);
    // The copy gave up its share, so the original writes in place without
    // asking the heap.
    FailNextHeapAllocations(1);
    original.SetBit(4, true);
    EXPECT_EQ(original.TestBit(4), 1);
    EXPECT_EQ(original.GetStatus(), 0);
}

} // namespace
