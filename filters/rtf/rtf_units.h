#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// Lengths between MDF (1/3600 inch) and RTF (twips, 1/1440 inch).

// `mdf` times 2 divided by 5, truncated toward zero (3600 gives 1440).
std::int32_t MdfToTwips(std::int32_t mdf);

// Half of `twips` truncated toward zero, plus twice `twips` (1440 gives
// 3600, 1 gives 2, -1 gives -2).
std::int32_t TwipsToMdf(std::int32_t twips);

// The decimal text of `value`: no blanks, no leading zeros, "-" before a
// negative value.
CDynString FormatNumber(std::int32_t value);
