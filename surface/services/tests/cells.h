#pragma once

#include <array>
#include <cstdint>

#include "core/byte_vector.h"

// The first nine byte cells of an attribute vector.
using Cells = std::array<std::uint8_t, 9>;

inline Cells CellsOf(const CByteVector& vector) {
    Cells cells{};
    for (std::uint32_t cell = 0; cell < cells.size(); ++cell) {
        cells[cell] = vector.GetAt(cell);
    }
    return cells;
}

// A vector of 25 byte cells, as the object model's attribute vectors have.
inline CByteVector AttrVector() {
    return CByteVector(25);
}
