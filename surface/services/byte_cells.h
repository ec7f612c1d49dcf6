#pragma once

#include <cstdint>

#include "core/bit_set.h"

// The word tests write into vectors of byte cells kept on bit-set storage:
// cell i is byte i of the set (bits 8i to 8i + 7), as in the attribute
// vectors of the object model.

// ORs `value` into cell `cell`, copying a shared buffer first. A cell beyond
// the set changes nothing; when the buffer cannot be had, the set's status
// becomes 3000 and the cell is left as it was.
void OrCell(CBitSet& cells, std::uint32_t cell, std::uint8_t value);
