#pragma once

#include <string>

// A lock that every process of the user sees, held for one operation on a
// shared file: whole-file exclusive `flock` on a side file of its own, so
// the guarded file itself may be replaced (written beside and renamed)
// while the lock is held. Taking the lock waits for the holder. The system
// drops the lock when the process ends, however it ends.

namespace platform {

class ExclusiveFileLock {
public:
    // Opens (creating when missing, never through a link) the side file
    // `name`, engine text (platform/system_name.h), and waits for its lock.
    // Held() tells whether that worked; on failure the thread's last error
    // is stored (platform/file_error.h).
    explicit ExclusiveFileLock(const std::string& name);
    ExclusiveFileLock(const ExclusiveFileLock&) = delete;
    ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;
    // Releases the lock and closes the side file; the side file stays.
    ~ExclusiveFileLock();

    bool Held() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
};

} // namespace platform
