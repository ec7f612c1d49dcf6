/*
 * Assembles byte cells from single bits: cell i is made of the eight bits from i * 8 up, lowest
 * first.
 */
#include "core/byte_vector.h"

std::uint32_t CByteVector::GetSize() const {
    // Asked for no byte, GetBytes only answers the buffer's byte count.
    std::uint8_t unused = 0;
    return GetBytes(&unused, 0);
}

std::uint8_t CByteVector::GetAt(std::uint32_t index) const {
    if (index >= GetCellCount()) {
        return 0;
    }
    unsigned value = 0;
    for (std::uint32_t bit = 0; bit < 8; ++bit) {
        value |= static_cast<unsigned>(TestBit(index * 8 + bit)) << bit;
    }
    return static_cast<std::uint8_t>(value);
}

void CByteVector::SetAt(std::uint32_t index, std::uint8_t value) {
    // The index is tested first, so a bad one never copies a shared buffer.
    if (index >= GetCellCount() || !MakeUnique()) {
        return;
    }
    for (std::uint32_t bit = 0; bit < 8; ++bit) {
        // Value 5 in cell 2 sets bits 16 and 18 and clears the other six.
        SetBit(index * 8 + bit, ((value >> bit) & 1) != 0);
    }
}

void CByteVector::OrAt(std::uint32_t index, std::uint8_t value) {
    SetAt(index, static_cast<std::uint8_t>(GetAt(index) | value));
}

void CByteVector::AndAt(std::uint32_t index, std::uint8_t value) {
    SetAt(index, static_cast<std::uint8_t>(GetAt(index) & value));
}
