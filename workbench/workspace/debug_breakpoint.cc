/*
 * Keeps one program-wide procedure name in a function-local static, created empty on first use.
 */
#include "workbench/workspace/debug_breakpoint.h"

namespace {

CWideString& Breakpoint() {
    static CWideString procedure;
    return procedure;
}

} // namespace

const CWideString& LastBreakpoint() {
    return Breakpoint();
}

void SetLastBreakpoint(const CWideString& procedure) {
    Breakpoint() = procedure;
}
