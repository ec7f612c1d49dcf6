#pragma once

namespace platform {

// True when the open descriptor `descriptor` is a terminal, where a line
// that updates in place can be shown; false for a file, a pipe, a closed
// descriptor.
bool IsTerminal(int descriptor);

} // namespace platform
