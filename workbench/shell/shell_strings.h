#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// The shell's interface texts, addressed by number.
constexpr std::int32_t kMaxPairsOpenString = 15326;
constexpr std::int32_t kVersionLabelString = 15530;

// The text of `id`; empty for a number the shell does not hold.
CDynString ShellString(std::int32_t id);
