#include "filters/rtf/rtf_units.h"

// Both work in 64 bits, so no 32-bit length overflows on the way; the
// results are cut back to 32 bits as the RTF numbers are.

std::int32_t MdfToTwips(std::int32_t mdf) {
    return static_cast<std::int32_t>(static_cast<std::int64_t>(mdf) * 2 / 5);
}

std::int32_t TwipsToMdf(std::int32_t twips) {
    const std::int64_t value = twips;
    return static_cast<std::int32_t>(value / 2 + 2 * value);
}

CDynString FormatNumber(std::int32_t value) {
    return CDynString::FromLong(value, 0, 0, ' ');
}
