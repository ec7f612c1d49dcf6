/*
 * Converts word features between a 32-bit mask and the bytes of the bit set, and derives features
 * from suffix masks or specification names. Assign and GetMask have to agree on the byte order,
 * because the set tests and the suffix rules work on the masks they exchange.
 */
#include "model/feature_bits.h"

#include <bit>

#include "rulelang/vocabulary/part_of_speech.h"
#include "rulelang/vocabulary/word_features.h"

CFeatureBits CFeatureBits::CFeatureBitsOf(std::uint32_t mask) {
    CFeatureBits bits;
    bits.Assign(mask);
    return bits;
}

void CFeatureBits::Assign(std::uint32_t mask) {
    // Lowest byte first, the order in which GetMask puts them together again: 0x1000 becomes the
    // bytes 0, 0x10, 0, 0, which is bit 12.
    const std::uint8_t bytes[4] = {
        static_cast<std::uint8_t>(mask),
        static_cast<std::uint8_t>(mask >> 8),
        static_cast<std::uint8_t>(mask >> 16),
        static_cast<std::uint8_t>(mask >> 24),
    };
    SetBytes(bytes, sizeof bytes);
}

std::uint32_t CFeatureBits::GetMask() const {
    std::uint8_t bytes[4] = {};
    GetBytes(bytes, sizeof bytes);
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
}

bool CFeatureBits::Intersects(const CFeatureBits& other) const {
    return (GetMask() & other.GetMask()) != 0;
}

bool CFeatureBits::ContainsAll(const CFeatureBits& a, const CFeatureBits& b) {
    // The intersection compared with b, on the 32-bit masks: intersecting
    // copies of the sets would need a buffer, and a refused one would give
    // a wrong answer.
    const std::uint32_t wanted = b.GetMask();
    return (a.GetMask() & wanted) == wanted;
}

void SuffixPartOfSpeech(bool initialCapital, std::uint8_t& partOfSpeech, CFeatureBits& features) {
    struct Rule {
        std::uint32_t mask;
        std::uint32_t features;
        std::uint8_t partOfSpeech;
    };
    // The order is the precedence, since the search stops at the first match: a mask of 6 has bits
    // 2 and 4, and the rule for 2 wins, giving 0x1000 and a noun.
    static constexpr Rule kRules[] = {
        {1, 0x800, kPosNoun},  {2, 0x1000, kPosNoun}, {4, 0x2000, kPosNoun},
        {8, 0, kPosAdjective}, {16, 0, kPosAdverb},
    };
    const std::uint32_t mask = features.GetMask();
    Rule chosen = initialCapital ? Rule{0, 0x800, kPosNoun} : Rule{0, 0, kPosAdjective};
    for (const Rule& rule : kRules) {
        if ((mask & rule.mask) != 0) {
            chosen = rule;
            break;
        }
    }
    partOfSpeech = chosen.partOfSpeech;
    if (chosen.features != 0) {
        features.Assign(chosen.features);
    } else {
        features.Clear();
    }
}

CFeatureBits FeaturesNamedBy(const CAttrSpecList& specs, std::uint8_t partOfSpeech) {
    CFeatureBits features;
    for (std::uint32_t i = 0; i < specs.GetCount(); ++i) {
        const CDynString& name = specs.GetAt(i).GetName();
        if (name.GetLength() == 0) {
            continue;
        }
        const std::uint32_t mask = FeatureMaskByName(name, partOfSpeech);
        if (mask != 0) {
            // The index is that of the lowest set bit, so 0x1000 sets bit 12 and higher bits of
            // the same mask are ignored. The test for 0 has to come first, as countr_zero would
            // answer 32 there, one past the last feature.
            features.SetBit(static_cast<std::uint32_t>(std::countr_zero(mask)), true);
        }
    }
    return features;
}
