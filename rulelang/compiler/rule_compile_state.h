#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// What the running compilation has found wrong, shared by the scanner, the
// parser and the compilation driver. Process-wide: one compilation runs at
// a time.
struct CRuleCompileState {
    // The compilation's error message; empty when there is none.
    CDynString errorMessage;
    // 1 once an error was recorded.
    std::uint8_t errorFlag = 0;
    // The scanner's line count when the last error was recorded.
    std::int32_t errorLine = 0;
};

// The process's one compile state.
CRuleCompileState& RuleCompileState();
