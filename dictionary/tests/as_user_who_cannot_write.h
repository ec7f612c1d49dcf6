#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// Runs `check` where the files cannot be written: as this user when it is
// not the superuser, else in a child process that has become "nobody".
// Answers the check's result, 0 when every check passed; 100 when the child
// could not become "nobody" (the caller skips), 101 when it did not end
// normally.
inline int AsAUserWhoCannotWrite(const std::function<int()>& check) {
    if (::geteuid() != 0) {
        return check();
    }
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
            ::_exit(100);
        }
        ::_exit(check());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return 101;
    }
    return WEXITSTATUS(status);
}
