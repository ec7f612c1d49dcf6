#include "platform/file_handle.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_error.h"
#include "platform/held_entry.h"
#include "platform/path_lookup.h"

namespace platform {

namespace {

int OpenFlags(bool read, bool write) {
    if (write) {
        return read ? O_RDWR : O_WRONLY;
    }
    return O_RDONLY;
}

// Emulates the Windows share modes with whole-file locks: a shared open
// takes a shared lock, an exclusive one an exclusive lock, neither waits.
bool LockForSharing(int handle, bool share) {
    while (::flock(handle, (share ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

int Fail(int handle, FileError error) {
    ::close(handle);
    SetLastFileError(error);
    return -1;
}

} // namespace

int OpenFileHandle(const std::string& name, bool read, bool write, bool share, bool create) {
    const std::string path = create ? PathForCreate(name) : FindExistingPath(name);
    if (path.empty()) {
        SetLastFileError(name.empty() ? kFileErrorPathNotFound : kFileErrorNotFound);
        return -1;
    }
    int flags = OpenFlags(read, write) | O_CLOEXEC;
    if (create) {
        flags |= O_CREAT;
    }
    // A file is written only where it is itself: a link put in its place
    // (between the making of a file and a later open of it by name, say)
    // is never followed to a file elsewhere.
    if (write) {
        flags |= O_NOFOLLOW;
    }
    int handle;
    do {
        handle = ::open(path.c_str(), flags, 0666);
    } while (handle < 0 && errno == EINTR);
    if (handle < 0) {
        SetLastFileErrorFromErrno();
        return -1;
    }
    struct stat info;
    if (::fstat(handle, &info) != 0) {
        return Fail(handle, FileErrorFromErrno(errno));
    }
    if (S_ISDIR(info.st_mode)) {
        return Fail(handle, kFileErrorAccessDenied);
    }
    // A file written in a directory the process holds is one of its own
    // work files, made new with no other name: one that shares its file
    // with a name elsewhere is a hard link put in its place, and writing it
    // would change that other file.
    if (write && IsHeldDirectoryEntry(path) && !IsOnlyName(handle, AT_FDCWD, path)) {
        return Fail(handle, kFileErrorAccessDenied);
    }
    if (!LockForSharing(handle, share)) {
        return Fail(handle, FileErrorFromErrno(errno));
    }
    // Cut only once the lock is held, so that a file that another open
    // keeps to itself is not emptied behind its back.
    if (create && ::ftruncate(handle, 0) != 0) {
        return Fail(handle, FileErrorFromErrno(errno));
    }
    return handle;
}

bool CloseFileHandle(int handle) {
    if (::close(handle) != 0 && errno != EINTR) {
        SetLastFileErrorFromErrno();
        return false;
    }
    return true;
}

std::int64_t ReadFileHandle(int handle, void* buffer, std::size_t count) {
    ssize_t got;
    do {
        got = ::read(handle, buffer, count);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        SetLastFileErrorFromErrno();
        return -1;
    }
    return got;
}

bool WriteFileHandle(int handle, const void* buffer, std::size_t count) {
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    while (count > 0) {
        const ssize_t put = ::write(handle, bytes, count);
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            SetLastFileErrorFromErrno();
            return false;
        }
        bytes += put;
        count -= static_cast<std::size_t>(put);
    }
    return true;
}

std::int64_t SeekFileHandle(int handle, std::int64_t offset, SeekOrigin origin) {
    int whence = SEEK_SET;
    if (origin == SeekOrigin::kCurrent) {
        whence = SEEK_CUR;
    } else if (origin == SeekOrigin::kEnd) {
        whence = SEEK_END;
    }
    const off_t position = ::lseek(handle, static_cast<off_t>(offset), whence);
    if (position < 0) {
        SetLastFileErrorFromErrno();
        return -1;
    }
    return position;
}

std::int64_t FileHandleLength(int handle) {
    struct stat info;
    if (::fstat(handle, &info) != 0) {
        SetLastFileErrorFromErrno();
        return -1;
    }
    return info.st_size;
}

} // namespace platform
