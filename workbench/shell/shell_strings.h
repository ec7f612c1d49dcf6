#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// The shell's interface texts, addressed by number.
constexpr std::int32_t kMaxPairsOpenString = 15326;
constexpr std::int32_t kVersionLabelString = 15530;
// The file types of the file dialogs.
constexpr std::int32_t kProjectsFilterString = 15500;
constexpr std::int32_t kAllFilesFilterString = 15501;
constexpr std::int32_t kHtmlFilterString = 15503;
constexpr std::int32_t kRtfFilterString = 15505;
constexpr std::int32_t kTextFilterString = 15506;

// The text of `id`; empty for a number the shell does not hold.
CDynString ShellString(std::int32_t id);
