#pragma once

#include <string>

// The reasons the system gives for a failed call, for the programs' messages.
// The standard streams tell only that a write or read failed; the reason is
// what the failed call left behind, read at once after it.

namespace platform {

// The reason the last failed system call of this thread left; 0 when none
// did.
int LastSystemError();

// True when `error` says that the reader of a pipe or socket has gone
// (a writer then ends quietly, as shell tools do).
bool IsBrokenPipe(int error);

// The reason a closed standard descriptor gives ("Bad file descriptor").
int ClosedDescriptorError();

// The system's words for an error ("No such file or directory").
std::string SystemErrorText(int error);

} // namespace platform
