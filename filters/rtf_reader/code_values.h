#pragma once

#include <algorithm>
#include <cstdint>

#include "documents/mdf_font_table.h"
#include "documents/mdf_status.h"
#include "documents/mdf_value.h"

// The arguments of the codes the RTF reader makes from RTF numbers.

// An 'n' number: four digits, so a number outside 0 to 9999 is clamped
// rather than cut to its last digits.
inline CMdfValue NumberValue(std::int32_t number) {
    return CMdfValue(kMdfValueNumber, std::clamp<std::int32_t>(number, 0, kMdfLargestNumber));
}

inline CMdfValue SignedValue(std::int32_t number) {
    return CMdfValue(kMdfValueSigned, number);
}

inline CMdfValue FlagValue(bool on) {
    return CMdfValue(kMdfValueFlag, on ? 1 : 0);
}

// `entry` at `size` half-points, clamped as an 'n' number.
inline CMdfFontEntry FontEntryWithSize(const CMdfFontEntry& entry, std::int32_t size) {
    return CMdfFontEntry(entry.GetName(), entry.GetFamily(),
                         std::clamp<std::int32_t>(size, 0, kMdfLargestNumber), entry.GetThird());
}
