#pragma once

#include <cstdint>

#include "core/bit_set.h"
#include "rulelang/vocabulary/attr_spec_list.h"

// A set of the 32 word features of the rule language's feature table: bit i
// is bit i of the 32-bit feature mask. Copies share the storage and a change
// copies it first; a set without storage has no bit set. The set made from
// the mask 0xFFFFFFFF stands for "any features" to the word filters.
class CFeatureBits : public CBitSet {
public:
    static constexpr std::uint32_t kFeatureCount = 32;

    // No bit set.
    CFeatureBits() : CBitSet(kFeatureCount) {}
    // The set of the bits of `mask`.
    static CFeatureBits CFeatureBitsOf(std::uint32_t mask);

    // The set becomes `mask`.
    void Assign(std::uint32_t mask);
    // The set as a 32-bit mask; 0 without storage.
    std::uint32_t GetMask() const;

    // True when the two sets have a bit in common; false when either has no
    // storage.
    bool Intersects(const CFeatureBits& other) const;

    // True when every bit of `b` is set in `a` (a set without storage has
    // no bit, so every set contains it). Needs no memory.
    static bool ContainsAll(const CFeatureBits& a, const CFeatureBits& b);
};

// Gives a suffix word its features and part of speech. The first of the
// masks 1, 2, 4, 8 and 16 that `features` intersects decides: 1 gives the
// features 0x800, 2 gives 0x1000 and 4 gives 0x2000, each with part of
// speech 1 (noun); 8 gives no feature and part of speech 4 (adjective); 16
// no feature and part of speech 5 (adverb). When none does, `initialCapital`
// set gives 0x800 with part of speech 1, and clear no feature with part of
// speech 4.
void SuffixPartOfSpeech(bool initialCapital, std::uint8_t& partOfSpeech, CFeatureBits& features);

// The features that the names of `specs` give an entry of part of speech
// `partOfSpeech`: for each specification with a name, the lowest bit of its
// FeatureMaskByName (rulelang/vocabulary/word_features.h), when it has one.
// A set without storage when no name gives a feature.
CFeatureBits FeaturesNamedBy(const CAttrSpecList& specs, std::uint8_t partOfSpeech);
