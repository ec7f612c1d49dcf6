#pragma once

#include <cstdint>

#include "core/dyn_array.h"

// A growable array of bytes with the growth and failure rules of CDynArray;
// an index out of range reads as 0.
class CByteArray : public CDynArray<std::uint8_t> {
public:
    // Replaces the block by one of exactly n bytes (none when n is 0),
    // keeping the old bytes that fit, new ones 0; count and capacity become
    // n. False as for Grow.
    bool SetSize(std::uint32_t n) { return Resize(n); }
};
