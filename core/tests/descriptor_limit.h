#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

// For tests that run in a child process: reports `what` on stderr and ends
// the process with exit code 1.
[[noreturn]] inline void FailChild(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::_Exit(1);
}

// Lowers the open-file limit to the lowest free descriptor, so that every
// descriptor the process may have is in use; false when the limit did not
// take.
inline bool UseUpEveryDescriptor() {
    const int lowest_free = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ::close(lowest_free);
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(lowest_free);
    return ::setrlimit(RLIMIT_NOFILE, &limit) == 0 && ::open("/dev/null", O_RDONLY) == -1;
}
