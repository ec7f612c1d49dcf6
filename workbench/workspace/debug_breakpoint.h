#pragma once

#include "core/wide_string.h"

// The rule procedure at which the debugger's runs stop: chosen in the
// breakpoint dialog, kept by the program from one debugger to the next
// (each new run stops there), empty for none.
const CWideString& LastBreakpoint();
void SetLastBreakpoint(const CWideString& procedure);
