#include "platform/keyed_file_replace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_error.h"
#include "platform/file_system.h"
#include "platform/path_lookup.h"

namespace platform {

namespace {

// The exclusive lock on a file that keeps other openers out while it is
// held: they take a shared lock on opening.
class ExclusiveClaim {
public:
    explicit ExclusiveClaim(const std::string& path)
        : descriptor_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        while (descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EINTR) {
                ::close(descriptor_);
                descriptor_ = -1;
                busy_ = true;
            }
        }
    }
    ~ExclusiveClaim() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    ExclusiveClaim(const ExclusiveClaim&) = delete;
    ExclusiveClaim& operator=(const ExclusiveClaim&) = delete;

    bool IsBusy() const { return busy_; }

private:
    int descriptor_;
    bool busy_ = false;
};

} // namespace

KeyedStatus ReplaceKeyedFile(const std::string& built, const std::string& target) {
    const std::string existing = FindExistingPath(target);
    if (existing.empty()) {
        if (ReplaceFileName(built, target)) {
            return KeyedStatus::kOk;
        }
        return LastFileError() == kFileErrorNotFound ? KeyedStatus::kFileNotFound
                                                     : KeyedStatus::kIoError;
    }
    const ExclusiveClaim claim(existing);
    if (claim.IsBusy()) {
        return KeyedStatus::kBusy;
    }
    if (FindExistingPath(built).empty()) {
        return KeyedStatus::kFileNotFound;
    }
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        ::unlink((existing + suffix).c_str());
    }
    return ReplaceFileName(built, existing) ? KeyedStatus::kOk : KeyedStatus::kIoError;
}

} // namespace platform
