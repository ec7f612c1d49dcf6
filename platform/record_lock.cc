/*
 * Takes and drops one-byte write locks on a side file and remembers in held_ which owner took
 * each. Lock opens the descriptor on first use, and SetLock makes the system call for locking and
 * unlocking alike. An entry enters held_ only after the system grants the lock and leaves it only
 * after the system releases it, so a non-empty map implies an open descriptor.
 */
#include "platform/record_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace platform {

RecordLocks::RecordLocks(std::string side_file) : side_file_(std::move(side_file)) {}

RecordLocks::~RecordLocks() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

KeyedStatus RecordLocks::Lock(std::int64_t owner, std::int64_t position) {
    if (position <= 0) {
        return KeyedStatus::kBadArgument;
    }
    // The first owner stays recorded: a second owner locking the same position gets kOk, but its
    // UnlockAll will not release it.
    if (IsHeld(position)) {
        return KeyedStatus::kOk;
    }
    if (descriptor_ < 0) {
        descriptor_ = ::open(side_file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (descriptor_ < 0) {
            return KeyedStatus::kLockFailed;
        }
    }
    if (!SetLock(position, F_WRLCK)) {
        // These two codes mean a conflicting lock; errno must be read before another call can
        // change it.
        return errno == EAGAIN || errno == EACCES ? KeyedStatus::kRecordLocked
                                                  : KeyedStatus::kLockFailed;
    }
    held_[position] = owner;
    return KeyedStatus::kOk;
}

KeyedStatus RecordLocks::Unlock(std::int64_t position) {
    if (!IsHeld(position)) {
        return KeyedStatus::kNotLocked;
    }
    if (!SetLock(position, F_UNLCK)) {
        return KeyedStatus::kLockFailed;
    }
    held_.erase(position);
    return KeyedStatus::kOk;
}

void RecordLocks::UnlockAll(std::int64_t owner) {
    for (auto it = held_.begin(); it != held_.end();) {
        // An entry the system refuses to unlock stays in held_, so IsHeld still reports it.
        if (it->second == owner && SetLock(it->first, F_UNLCK)) {
            it = held_.erase(it);
        } else {
            ++it;
        }
    }
}

bool RecordLocks::IsHeld(std::int64_t position) const {
    return held_.contains(position);
}

bool RecordLocks::SetLock(std::int64_t position, short type) {
    // Zeroing matters: the system requires l_pid to be 0 for this kind of lock.
    struct flock range = {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = position;
    range.l_len = 1;
    // Open-file-description locks belong to this descriptor, not to the
    // process, so they never merge with SQLite's own process-wide locks on
    // the database file and are not lost when some other descriptor of the
    // same file is closed.
    while (::fcntl(descriptor_, F_OFD_SETLK, &range) != 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

} // namespace platform
