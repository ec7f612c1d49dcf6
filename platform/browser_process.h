#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// A browser started as a child of this process, driven over two connected
// local socket pairs that it sees as its descriptors 3 (it reads our
// messages) and 4 (it writes its own): the remote debugging pipe. Nothing is
// opened that another local user could reach, and since our ends are
// sockets, writing after the child has gone fails instead of raising
// SIGPIPE (send with MSG_NOSIGNAL). The child ends with the object.

namespace platform {

class BrowserProcess {
public:
    BrowserProcess() = default;
    BrowserProcess(const BrowserProcess&) = delete;
    BrowserProcess& operator=(const BrowserProcess&) = delete;
    // Stop.
    ~BrowserProcess();

    // Starts `program` (an absolute path, engine text; no shell, no search
    // of PATH) with `arguments`. False when one runs already, or when the
    // program does not exist or cannot be run.
    bool Start(const std::string& program, const std::vector<std::string>& arguments);
    // True while the child lives (it is reaped once it has ended).
    bool IsRunning();
    // Ends the child (asks, then after `grace_ms` forces), reaps it and
    // closes the pipes.
    void Stop(int grace_ms = 2000);

    // Our ends of the pipes (sockets): write messages to the one, read the
    // child's from the other; -1 when no child was started.
    int WriteDescriptor() const { return to_child_; }
    int ReadDescriptor() const { return from_child_; }

private:
    void ClosePipes();

    pid_t child_ = -1;
    int to_child_ = -1;
    int from_child_ = -1;
};

} // namespace platform
