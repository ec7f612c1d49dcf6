/*
 * Wraps errno and its codes for callers.
 */
#include "platform/system_error.h"

#include <cerrno>
#include <cstring>

namespace platform {

int LastSystemError() {
    return errno;
}

bool IsBrokenPipe(int error) {
    return error == EPIPE;
}

int ClosedDescriptorError() {
    return EBADF;
}

std::string SystemErrorText(int error) {
    char buffer[256];
    // The GNU form returns the text's address, which need not be `buffer`.
    return ::strerror_r(error, buffer, sizeof buffer);
}

} // namespace platform
