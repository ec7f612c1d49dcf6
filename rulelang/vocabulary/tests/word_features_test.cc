/*
 * Checks the word-feature table and the look-ups built on it: the layout of the slots, the mask
 * found for a name, the text made from a set of bits and the bit number found for a mask. The
 * look-ups run over small arrays of cases, and a failing case prints its inputs. The last test
 * also puts in a message hook and takes it out again before it ends.
 */
#include "rulelang/vocabulary/word_features.h"

#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/message_hook.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

std::string Text(const CDynString& s) {
    return std::string(s.GetStr(), s.GetLength());
}

constexpr std::uint32_t Bit(int n) {
    return 1u << n;
}

TEST(WordFeaturesTest, TableShape) {
    const auto& table = WordFeatureTable();
    EXPECT_STREQ(table[0].name, "<Unused>");
    EXPECT_EQ(table[0].mask, 1u);
    EXPECT_STREQ(table[1].name, "Animate");
    EXPECT_STREQ(table[112].name, "Noun-Neuter");
    EXPECT_STREQ(table[113].name, "");
    EXPECT_EQ(table[113].mask, 0u);
    for (std::uint32_t slot = 1; slot <= 112; ++slot) {
        const CWordFeatureInfo& feature = table[slot];
        // `mask - 1` flips the lowest set bit and the zeros below it, so the AND is 0 only for at
        // most one bit: 0x4000 & 0x3FFF is 0. A mask of 0 passes too, which is why the next check
        // is needed.
        EXPECT_EQ(feature.mask & (feature.mask - 1), 0u) << feature.name;
        EXPECT_NE(feature.mask, 0u) << feature.name;
        EXPECT_EQ(feature.secondLanguage, feature.firstLanguage == -1 ? -1 : 0) << feature.name;
        EXPECT_EQ(feature.spare, 0) << feature.name;
    }
    // Spot checks of languages, flags and catalogue numbers.
    EXPECT_EQ(table[2].firstLanguage, 12);  // noun AspiratedH: French
    EXPECT_EQ(table[18].firstLanguage, 10); // noun StressedA: Spanish
    EXPECT_EQ(table[12].listFlag, 1);       // noun Month
    EXPECT_EQ(table[12].firstLanguage, -1);
    EXPECT_EQ(table[12].catalogueNumber, 69);
}

TEST(WordFeaturesTest, MaskByName) {
    struct Case {
        const char* name;
        std::int32_t partOfSpeech;
        std::uint32_t mask;
    };
    // With part of speech 0 the first slot of a name wins, so "Feminine" gives the noun's bit 12
    // and not the pronoun's bit 1. The last case shows that adding 256 to a part of speech changes
    // nothing.
    const Case cases[] = {
        {"Feminine", 0, Bit(12)},
        {"Feminine", kPosPronoun, Bit(1)},
        {"Feminine", kPosPersonalPronoun, Bit(5)},
        {"Feminine", kPosTitle, Bit(1)},
        {"Feminine", kPosAdverb, 0},
        {"ForceSubj", kPosVerb, Bit(14)},
        {"Unit", kPosNoun, Bit(31)},
        {"feminine", 0, 0},
        {"<Unused>", 0, 0},
        {"Noun-Neuter", kPosSuffix, Bit(2)},
        {"Feminine", 256 + kPosPronoun, Bit(1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FeatureMaskByName(c.name, c.partOfSpeech), c.mask)
            << c.name << " " << c.partOfSpeech;
    }
}

TEST(WordFeaturesTest, SpecText) {
    struct Case {
        std::int32_t partOfSpeech;
        std::uint32_t bits;
        const char* text;
    };
    // Names come in slot order, not bit order, so "Reversible" (bit 0) follows "ForceDative" (bit
    // 5). A name repeats once for each slot that holds it.
    const Case cases[] = {
        {kPosVerb, Bit(14), "+ForceSubj+ForceSubj+ForceSubj"},
        {kPosNoun, Bit(26), "+AspiratedH+StressedA"},
        {kPosNoun, Bit(0) | Bit(1), "+Animate+Family"},
        {kPosVerb, Bit(5) | Bit(0), "+ForceDative+ForceDative+Reversible"},
        {kPosUnknown, Bit(3), "+"},
        {kPosUnknown, 0xFFFFFFFFu, "+"},
        {kPosNoun, 0, ""},
        {kPosNote, Bit(0), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(FeatureSpecText(c.partOfSpeech, c.bits)), c.text)
            << c.partOfSpeech << " " << c.bits;
    }
}

TEST(WordFeaturesTest, LowestBitIndex) {
    // The lambda below captures nothing, so it can reach this string only because it is static.
    static std::string reported;
    reported.clear();
    MessageHook = [](const char* text) { reported += text; };
    const struct {
        std::uint32_t mask;
        std::int32_t index;
    } cases[] = {{1, 0}, {0x4000, 14}, {0x80000000u, 31}, {0x80000001u, 0}, {0x60, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(LowestBitIndex(c.mask), c.index) << c.mask;
    }
    EXPECT_EQ(reported, "");
    EXPECT_EQ(LowestBitIndex(0), 0);
    EXPECT_EQ(reported, "b()");
    MessageHook = nullptr;
}

} // namespace
