#pragma once

#include <cstdint>
#include <functional>

// The process-wide count of server locks: each live session and each
// LockServer(TRUE) holds one. When a release brings it to 0 the server's
// end is asked for (the quit hook).
class ServerLockCount {
public:
    // `initial` is 0 for a server started for automation and 1 for one
    // started by a user, whose own lock keeps it running.
    ServerLockCount(std::int32_t initial, std::function<void()> quit)
        : count_(initial), quit_(std::move(quit)) {}
    ServerLockCount(const ServerLockCount&) = delete;
    ServerLockCount& operator=(const ServerLockCount&) = delete;

    void Lock() { ++count_; }
    // Calls the quit hook when the count becomes 0.
    void Unlock();
    std::int32_t count() const { return count_; }

private:
    std::int32_t count_;
    std::function<void()> quit_;
};
