#include "platform/work_directory.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <vector>

#include "platform/file_system.h"
#include "platform/held_entry.h"
#include "platform/system_name.h"

namespace platform {

namespace {

constexpr std::size_t kRandomLength = 6;
// A work directory's tree is the run's own making and shallow; deeper
// entries than this are left in place rather than followed.
constexpr int kDeepestLevel = 32;
// A directory that an ended run's remover took between its making and its
// locking is made again under another name, this often at most.
constexpr int kMakeAttempts = 8;
constexpr int kDirectoryFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// The empty file that marks a work directory as one, so that a directory of
// the user's that happens to bear such a name is never taken for one.
constexpr char kMarker[] = ".work-directory";

// The system name of a work directory's parent directory.
std::string ParentDirectory(const std::string& parent) {
    if (!parent.empty()) {
        return SystemName(parent);
    }
    const std::string temporary = TemporaryDirectory();
    return temporary.empty() ? std::string(P_tmpdir) : SystemName(temporary);
}

std::string WithSeparator(std::string path) {
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    return path;
}

// The names in the directory open as `directory` (the descriptor stays
// open), but "." and ".."; none when it cannot be listed.
std::optional<std::vector<std::string>> EntryNames(int directory) {
    const int listed = ::dup(directory);
    DIR* listing = listed < 0 ? nullptr : ::fdopendir(listed);
    if (listing == nullptr) {
        if (listed >= 0) {
            ::close(listed);
        }
        return std::nullopt;
    }
    ::rewinddir(listing);
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    ::closedir(listing);
    return names;
}

// Removes everything in the directory open as `directory`, entries of the
// tree never followed as links. False when something stayed.
bool RemoveContents(int directory, int level) {
    const std::optional<std::vector<std::string>> names = EntryNames(directory);
    if (!names) {
        return false;
    }
    bool whole = true;
    for (const std::string& name : *names) {
        if (::unlinkat(directory, name.c_str(), 0) == 0) {
            continue;
        }
        const int child = errno == EISDIR && level < kDeepestLevel
                              ? ::openat(directory, name.c_str(), kDirectoryFlags)
                              : -1;
        if (child < 0) {
            whole = false;
            continue;
        }
        whole = RemoveContents(child, level + 1) && whole;
        ::close(child);
        whole = ::unlinkat(directory, name.c_str(), AT_REMOVEDIR) == 0 && whole;
    }
    return whole;
}

// A work directory carries its marker; one that holds nothing yet may be a
// run's that ended before it could put it there.
bool IsMarkedOrEmpty(int directory) {
    struct stat marker {};
    if (::fstatat(directory, kMarker, &marker, AT_SYMLINK_NOFOLLOW) == 0) {
        return S_ISREG(marker.st_mode);
    }
    const std::optional<std::vector<std::string>> names = EntryNames(directory);
    return names && names->empty();
}

bool IsWorkDirectoryName(const std::string& name, const std::string& prefix) {
    return name.size() == prefix.size() + kRandomLength &&
           name.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

WorkDirectory::WorkDirectory(const std::string& parent, const std::string& prefix) {
    const std::string directory = ParentDirectory(parent);
    for (int attempt = 0; attempt < kMakeAttempts; ++attempt) {
        HeldNewDirectory made = MakeHeldDirectory(directory, SystemName(prefix));
        if (!made.IsMade()) {
            error_ = made.error;
            return;
        }
        const int descriptor = made.directory.Descriptor();
        // Waits only while a remover of ended runs holds the new directory,
        // which it may take before it is locked: then it is gone, and made
        // anew.
        int locked;
        do {
            locked = ::flock(descriptor, LOCK_EX);
        } while (locked != 0 && errno == EINTR);
        struct stat status {};
        if (::fstat(descriptor, &status) != 0 || status.st_nlink == 0) {
            continue;
        }
        const int marker = ::openat(descriptor, kMarker,
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (marker < 0) {
            error_ = errno;
            RemoveHeldDirectory(made);
            return;
        }
        ::close(marker);
        path_ = EngineName(WithSeparator(directory) + made.systemName);
        made_ = std::move(made);
        error_ = 0;
        return;
    }
    error_ = EEXIST;
}

WorkDirectory::WorkDirectory(WorkDirectory&& other) noexcept
    : path_(std::move(other.path_)), made_(std::move(other.made_)), error_(other.error_) {
    other.path_.clear();
}

WorkDirectory& WorkDirectory::operator=(WorkDirectory&& other) noexcept {
    if (this != &other) {
        Remove();
        path_ = std::move(other.path_);
        made_ = std::move(other.made_);
        error_ = other.error_;
        other.path_.clear();
    }
    return *this;
}

WorkDirectory::~WorkDirectory() {
    Remove();
}

bool WorkDirectory::PutInPlace(const std::string& name, const HeldEntry& target) const {
    return PutFileInPlace(made_.directory, name, target);
}

void WorkDirectory::Remove() {
    if (!made_.IsMade()) {
        return;
    }
    RemoveContents(made_.directory.Descriptor(), 0);
    RemoveHeldDirectory(made_);
    made_ = HeldNewDirectory();
    path_.clear();
}

int RemoveEndedWorkDirectories(const std::string& parent, const std::string& prefix,
                               const std::function<void(const std::string&)>& beforeRemoval) {
    const std::string directory = ParentDirectory(parent);
    const int held = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (held < 0) {
        return 0;
    }
    const std::string systemPrefix = SystemName(prefix);
    int removed = 0;
    for (const std::string& name : EntryNames(held).value_or(std::vector<std::string>())) {
        if (!IsWorkDirectoryName(name, systemPrefix)) {
            continue;
        }
        const int work = ::openat(held, name.c_str(), kDirectoryFlags);
        if (work < 0) {
            continue;
        }
        struct stat status {};
        // The lock is free only when no live run holds the directory; it is
        // kept while the directory goes, so that a run that has just made it
        // sees it gone and makes another.
        if (::fstat(work, &status) == 0 && status.st_uid == ::geteuid() &&
            ::flock(work, LOCK_EX | LOCK_NB) == 0 && IsMarkedOrEmpty(work)) {
            if (beforeRemoval) {
                beforeRemoval(EngineName(WithSeparator(directory) + name));
            }
            if (RemoveContents(work, 0) && ::unlinkat(held, name.c_str(), AT_REMOVEDIR) == 0) {
                ++removed;
            }
        }
        ::close(work);
    }
    ::close(held);
    return removed;
}

void SetTemporaryDirectory(const std::string& directory) {
    ::setenv("TEMP", SystemName(directory).c_str(), 1);
}

} // namespace platform
