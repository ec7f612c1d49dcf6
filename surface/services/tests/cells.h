#pragma once

#include <array>
#include <cstdint>

#include "core/bit_set.h"

// The first nine byte cells of an attribute vector kept on bit-set storage.
using Cells = std::array<std::uint8_t, 9>;

inline Cells CellsOf(const CBitSet& set) {
    Cells cells{};
    for (std::uint32_t cell = 0; cell < cells.size(); ++cell) {
        for (std::uint32_t bit = 0; bit < 8; ++bit) {
            cells[cell] |= static_cast<std::uint8_t>(set.TestBit(cell * 8 + bit) << bit);
        }
    }
    return cells;
}

// A vector of 25 byte cells, as the object model's attribute vectors have.
inline CBitSet AttrVector() {
    return CBitSet(25 * 8);
}
