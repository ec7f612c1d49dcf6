/*
 * Ties an flock to an object's lifetime: the constructor waits for it, and closing the descriptor
 * releases it.
 */
#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_error.h"
#include "platform/system_name.h"

namespace platform {

ExclusiveFileLock::ExclusiveFileLock(const std::string& name) {
    const std::string path = SystemName(name);
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) {
        SetLastFileErrorFromErrno();
        return;
    }
    int locked;
    // A signal can interrupt the wait with EINTR, so it starts again.
    do {
        locked = ::flock(descriptor, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        SetLastFileErrorFromErrno();
        ::close(descriptor);
        return;
    }
    // Set only once locked, so after a failure Held() stays false.
    descriptor_ = descriptor;
}

ExclusiveFileLock::~ExclusiveFileLock() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

} // namespace platform
