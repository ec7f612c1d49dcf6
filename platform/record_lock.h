#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/keyed_status.h"

// Record locks that other processes see and that outlive a single call: an
// editor locks an entry and stores it much later. Each lock is one byte of a
// side file, at the offset of the record's position, taken with an
// open-file-description write lock that never waits. The system drops the
// locks of a process when it ends, however it ends, and when the side file
// is closed. Within one side-file object a lock is held once: locking a held
// position again succeeds.

namespace platform {

class RecordLocks {
public:
    // `side_file` is the system path of the lock file; it is opened (and
    // created when missing) on the first lock, and never deleted, since
    // another process may be locking through it.
    explicit RecordLocks(std::string side_file);
    RecordLocks(const RecordLocks&) = delete;
    RecordLocks& operator=(const RecordLocks&) = delete;
    // Closes the side file, which releases every lock held here.
    ~RecordLocks();

    // Locks `position` (> 0) for `owner`: kOk, kRecordLocked when another
    // process holds it, kLockFailed when the side file cannot be opened or
    // locked, kBadArgument for a position that is not positive.
    KeyedStatus Lock(std::int64_t owner, std::int64_t position);
    // Releases the lock on `position`: kOk, kNotLocked when it is not held
    // here, kLockFailed when the system refuses.
    KeyedStatus Unlock(std::int64_t position);
    // Releases every lock that `owner` holds.
    void UnlockAll(std::int64_t owner);
    // True when `position` is locked here.
    bool IsHeld(std::int64_t position) const;

private:
    bool SetLock(std::int64_t position, short type);

    std::string side_file_;
    int descriptor_ = -1;
    // Held positions and their owners.
    std::map<std::int64_t, std::int64_t> held_;
};

} // namespace platform
