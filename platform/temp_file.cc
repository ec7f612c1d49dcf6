#include "platform/temp_file.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "platform/file_error.h"
#include "platform/file_system.h"
#include "platform/path_lookup.h"
#include "platform/random_name.h"
#include "platform/system_name.h"

namespace platform {

namespace {

constexpr char kRandomPart[] = "XXXXXX";

// The system path of the parent of a new directory, given in engine text:
// found as the file layer finds names (directories of the file areas may be
// kept in upper case), else converted as written so that the call that uses
// it fails with the system's reason. The directories and files made here are
// afterwards named exactly, never looked up without regard to case.
std::string SystemDirectory(const std::string& directory) {
    const std::string found = FindExistingPath(directory);
    return found.empty() ? SystemName(directory) : found;
}

std::string WithSeparator(std::string path) {
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    return path;
}

// The system path of the parent of a private directory: `parent`, else the
// temporary directory of the environment, else the system's.
std::string PrivateParent(const std::string& parent) {
    std::string base = parent;
    if (base.empty()) {
        base = TemporaryDirectory();
    }
    if (base.empty()) {
        base = P_tmpdir;
    }
    return SystemDirectory(base);
}

// A directory of the process's user that no other user may read, write or
// enter.
bool IsPrivate(const struct stat& info) {
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

} // namespace

std::string MakePrivateDirectory(const std::string& parent, const std::string& prefix) {
    std::string pattern = WithSeparator(PrivateParent(parent)) + SystemName(prefix) + kRandomPart;
    // mkdtemp creates the directory with mode 0700 whatever the umask allows
    // beyond it, and fails rather than reuse an existing name.
    if (::mkdtemp(pattern.data()) == nullptr) {
        SetLastFileErrorFromErrno();
        return {};
    }
    return EngineName(pattern);
}

HeldNewDirectory MakeHeldPrivateDirectory(const std::string& parent, const std::string& prefix) {
    HeldNewDirectory made = MakeHeldDirectory(PrivateParent(parent), SystemName(prefix));
    if (!made.IsMade()) {
        SetLastFileError(FileErrorFromErrno(made.error));
    }
    return made;
}

bool IsPrivateDirectory(const HeldNewDirectory& directory) {
    struct stat held {};
    struct stat named {};
    return directory.IsMade() && ::fstat(directory.directory.Descriptor(), &held) == 0 &&
           IsPrivate(held) &&
           ::fstatat(directory.parent.Descriptor(), directory.systemName.c_str(), &named,
                     AT_SYMLINK_NOFOLLOW) == 0 &&
           named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

bool IsPrivateDirectory(const std::string& directory) {
    const std::string path = SystemName(directory);
    struct stat info;
    if (path.empty() || ::lstat(path.c_str(), &info) != 0) {
        SetLastFileErrorFromErrno();
        return false;
    }
    return IsPrivate(info);
}

std::string CreateUniqueFile(const std::string& directory, const std::string& prefix,
                             const std::string& suffix) {
    const std::string system_suffix = SystemName(suffix);
    std::string pattern =
        WithSeparator(SystemName(directory)) + SystemName(prefix) + kRandomPart + system_suffix;
    // mkstemps opens with O_CREAT | O_EXCL and mode 0600: it never opens a
    // file or a link that is there already.
    const int handle = ::mkstemps(pattern.data(), static_cast<int>(system_suffix.size()));
    if (handle < 0) {
        SetLastFileErrorFromErrno();
        return {};
    }
    ::close(handle);
    return EngineName(pattern);
}

std::string CreateFileBeside(const std::string& target) {
    const std::size_t separator = target.find_last_of("/\\");
    const std::string directory =
        separator == std::string::npos
            ? std::string(".")
            : SystemDirectory(separator == 0 ? std::string("/") : target.substr(0, separator));
    // The target's name is cut so that the file's own stays within what a
    // directory entry holds.
    const std::string prefix = WithSeparator(directory) + "." +
                               SystemName(target.substr(separator + 1)).substr(0, 200) + ".";
    // A name taken meanwhile is tried again under other characters; any
    // other failure ends the attempt.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = prefix + RandomNamePart(sizeof kRandomPart - 1) + ".part";
        const int handle =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (handle >= 0) {
            ::close(handle);
            return EngineName(name);
        }
        if (errno != EEXIST) {
            break;
        }
    }
    SetLastFileErrorFromErrno();
    return {};
}

bool RemoveEmptyDirectory(const std::string& directory) {
    const std::string path = SystemName(directory);
    if (path.empty() || ::rmdir(path.c_str()) != 0) {
        SetLastFileErrorFromErrno();
        return false;
    }
    return true;
}

} // namespace platform
