/*
 * Rests on isatty alone, so a failed call reads as false too.
 */
#include "platform/terminal.h"

#include <unistd.h>

namespace platform {

bool IsTerminal(int descriptor) {
    return ::isatty(descriptor) == 1;
}

} // namespace platform
