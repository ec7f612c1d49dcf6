#pragma once

#include <cstdint>

#include "core/byte_vector.h"

// ORs the default values of a literal of `language` (1000 to 1005; any other
// code changes nothing) into the byte cells of three attribute vectors (cell
// i is byte i of each set): the entry's first extra vector, its second extra
// vector and its attribute vector. Bits are only ever added.
//
//   English     3 into cell 1 of `attributes` and of `first`
//   German      15 into cells 1 to 4 of `attributes` and of `first`, and
//               into cells 5 to 8 of `attributes`
//   the others  15 into cell 1 of `attributes` and of `first`
//
// and, for each of the six, 36 into cell 1 of `second`.
void FillLanguageDefaults(CByteVector& first, CByteVector& second, CByteVector& attributes,
                          std::int32_t language);
