/*
 * Accepts any argument list unread and stores values by slot number.
 */
#include "core/command_line.h"

bool CCommandLine::ProcessArgs(int, const char* const*) {
    return true;
}

void CCommandLine::SetArg(std::uint8_t slot, const CDynString& value) {
    arguments_.SetAtGrow(slot, value);
}
