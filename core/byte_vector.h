#pragma once

#include <cstdint>

#include "core/bit_set.h"

// A fixed number of byte cells on bit-set storage: cell i is byte i of the
// set, so copies share the cells and a change copies them first. A vector
// without a buffer reads 0 in every cell; a write gives it a zeroed buffer
// first. When that buffer cannot be had, the status becomes 3000 and the
// write is skipped.
class CByteVector : public CBitSet {
public:
    explicit CByteVector(std::uint32_t cellCount) : CBitSet(cellCount * 8) {}

    // The number of cells held in the buffer; 0 when there is none.
    std::uint32_t GetSize() const;
    // The number of cells the vector was made with.
    std::uint32_t GetCellCount() const { return GetBitCount() / 8; }

    // The cell's value; 0 at or beyond the cell count and without a buffer.
    std::uint8_t GetAt(std::uint32_t index) const;
    // True when the cell is not 0.
    bool IsSetAt(std::uint32_t index) const { return GetAt(index) != 0; }
    // True when the cell has a bit of `mask`.
    bool TestAt(std::uint32_t index, std::uint8_t mask) const { return (GetAt(index) & mask) != 0; }

    // Store, OR in or AND in `value`, after making the buffer private. An
    // index at or beyond the cell count changes nothing.
    void SetAt(std::uint32_t index, std::uint8_t value);
    void OrAt(std::uint32_t index, std::uint8_t value);
    void AndAt(std::uint32_t index, std::uint8_t value);
};
