#pragma once

#include <array>
#include <cstdint>

#include "rulelang/vocabulary/attr_value.h"

// The 32 global cells that the rules use as sentence-wide variables; a root
// node holds them. All cells start empty.
class CRootGlobals {
public:
    static constexpr std::uint32_t kCellCount = 32;

    // A word of no meaning here, 0 when made; the binary archive stores it.
    std::int32_t GetLeadingWord() const { return leading_word_; }
    void SetLeadingWord(std::int32_t word) { leading_word_ = word; }

    // A copy of cell `index`; the empty value beyond the last cell.
    CAttrValue GetAt(std::uint32_t index) const;
    // Stores `value` in cell `index`; nothing beyond the last cell.
    void SetAt(std::uint32_t index, const CAttrValue& value);

private:
    std::int32_t leading_word_ = 0;
    std::array<CAttrValue, kCellCount> cells_;
};
