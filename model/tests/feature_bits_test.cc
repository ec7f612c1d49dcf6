/*
 * Checks a 32-bit flag set through its mask, its single bits and its set comparisons, then the
 * function that turns a suffix's flags into a part of speech. Sets are built from plain masks and
 * read back with GetMask. A default-built set has no storage, and the comparisons must treat it as
 * having no bits. Some tests arm a heap failure after building their operands, so that only the
 * comparison itself runs without memory.
 */
#include "model/feature_bits.h"

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

TEST(FeatureBitsTest, MaskAndBitsAgree) {
    const CFeatureBits none = CFeatureBits::CFeatureBitsOf(0);
    for (std::uint32_t bit = 0; bit < 32; ++bit) {
        EXPECT_EQ(none.TestBit(bit), 0) << bit;
    }
    // Bits 0, 8 and 31 are set. Setting bit 4 (0x10) and clearing bit 0 then gives 0x80000110.
    CFeatureBits bits = CFeatureBits::CFeatureBitsOf(0x80000101);
    EXPECT_EQ(bits.GetBitCount(), 32u);
    EXPECT_EQ(bits.TestBit(0), 1);
    EXPECT_EQ(bits.TestBit(8), 1);
    EXPECT_EQ(bits.TestBit(31), 1);
    EXPECT_EQ(bits.TestBit(1), 0);
    bits.SetBit(4, true);
    bits.SetBit(0, false);
    EXPECT_EQ(bits.GetMask(), 0x80000110u);
    // Assign replaces the whole mask, so none of the earlier bits survive.
    bits.Assign(0x2000);
    EXPECT_EQ(bits.GetMask(), 0x2000u);
    EXPECT_EQ(CFeatureBits().GetMask(), 0u);
}

TEST(FeatureBitsTest, IntersectsNeedsACommonBit) {
    const CFeatureBits a = CFeatureBits::CFeatureBitsOf(0x0F);
    // 0x0F and 0x18 share bit 3 (0x08), while 0x0F and 0xF0 share nothing.
    EXPECT_TRUE(a.Intersects(CFeatureBits::CFeatureBitsOf(0x18)));
    EXPECT_FALSE(a.Intersects(CFeatureBits::CFeatureBitsOf(0xF0)));
    EXPECT_FALSE(a.Intersects(CFeatureBits())) << "a set without storage";
    EXPECT_FALSE(CFeatureBits().Intersects(a));
    EXPECT_EQ(a.GetMask(), 0x0Fu) << "the test leaves the set alone";
}

TEST(FeatureBitsTest, IntersectsNeedsNoMemory) {
    const CFeatureBits a = CFeatureBits::CFeatureBitsOf(0x0F);
    const CFeatureBits b = CFeatureBits::CFeatureBitsOf(0x18);
    FailNextHeapAllocations(1);
    EXPECT_TRUE(a.Intersects(b));
    // Disarms the seam, so that a failure the comparison did not use up cannot hit later code.
    FailNextHeapAllocations(0);
}

TEST(FeatureBitsTest, ContainsAllNeedsEveryBitOfTheSecondSet) {
    const struct {
        std::uint32_t a;
        std::uint32_t b;
        bool contains;
    } cases[] = {
        {0x1800, 0x1000, true},
        {0x1800, 0x1800, true},
        {0x0800, 0x1800, false},
        {0x1000, 0x1000000, false},
        {0x1000000, 0x1000000, true},
        {0, 0x800, false},
        {0x800, 0, true},
        {0, 0, true},
    };
    // The rule is (a & b) == b, so order matters: 0x1800 contains 0x1000, but 0x0800 lacks bit
    // 0x1000 of 0x1800. An empty second set is contained in any first set, even an empty one.
    for (const auto& c : cases) {
        EXPECT_EQ(CFeatureBits::ContainsAll(CFeatureBits::CFeatureBitsOf(c.a),
                                            CFeatureBits::CFeatureBitsOf(c.b)),
                  c.contains)
            << std::hex << c.a << " " << c.b;
    }
    EXPECT_TRUE(CFeatureBits::ContainsAll(CFeatureBits::CFeatureBitsOf(0x800), CFeatureBits()))
        << "a set without storage has no bit";
    EXPECT_FALSE(CFeatureBits::ContainsAll(CFeatureBits(), CFeatureBits::CFeatureBitsOf(0x800)));
    const CFeatureBits a = CFeatureBits::CFeatureBitsOf(0x1F);
    const CFeatureBits b = CFeatureBits::CFeatureBitsOf(0x03);
    FailNextHeapAllocations(1);
    EXPECT_TRUE(CFeatureBits::ContainsAll(a, b)) << "a refused buffer changes no answer";
    FailNextHeapAllocations(0);
}

TEST(FeatureBitsTest, SuffixPartOfSpeechTakesTheFirstMaskThatMatches) {
    const struct {
        std::uint32_t features;
        bool initialCapital;
        std::uint32_t newFeatures;
        std::uint8_t partOfSpeech;
    } cases[] = {
        {1 | 8, false, 0x800, kPosNoun}, {2 | 16, false, 0x1000, kPosNoun},
        {4, true, 0x2000, kPosNoun},     {8 | 16, true, 0, kPosAdjective},
        {16 | 32, false, 0, kPosAdverb}, {32, true, 0x800, kPosNoun},
        {0, false, 0, kPosAdjective},
    };
    // The lowest listed flag wins: 1 | 8 gives a noun with 0x800 because 1 is tried before 8. The
    // features are both input and output, and the old flags are replaced, by 0 for adjectives and
    // adverbs. With no flag set the result is an adjective.
    for (const auto& c : cases) {
        CFeatureBits features = CFeatureBits::CFeatureBitsOf(c.features);
        std::uint8_t partOfSpeech = kPosSuffix;
        SuffixPartOfSpeech(c.initialCapital, partOfSpeech, features);
        EXPECT_EQ(features.GetMask(), c.newFeatures) << c.features;
        EXPECT_EQ(partOfSpeech, c.partOfSpeech) << c.features;
    }
}

} // namespace
