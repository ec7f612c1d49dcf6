#pragma once

#include <cstdint>

#include "documents/mdf_value.h"

// The arguments of the codes the HTML reader writes.

inline CMdfValue NumberArgument(std::int32_t value) {
    return CMdfValue(kMdfValueNumber, value);
}

inline CMdfValue SignedArgument(std::int32_t value) {
    return CMdfValue(kMdfValueSigned, value);
}

inline CMdfValue FlagArgument(bool on) {
    return CMdfValue(kMdfValueFlag, on ? 1 : 0);
}
