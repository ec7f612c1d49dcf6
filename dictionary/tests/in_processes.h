#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

// Runs `work` (given the process's number) in `processes` child processes
// at once; true when every one of them ended well. Everything a child uses
// of a dictionary must be opened in it, not shared across the fork.
inline bool InProcesses(int processes, const std::function<bool(int)>& work) {
    std::vector<pid_t> children;
    for (int i = 0; i < processes; ++i) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::_exit(work(i) ? 0 : 1);
        }
        children.push_back(child);
    }
    bool ended_well = true;
    for (const pid_t child : children) {
        int status = 0;
        ended_well = ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                     WEXITSTATUS(status) == 0 && ended_well;
    }
    return ended_well;
}
