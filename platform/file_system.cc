/*
 * Answers name-based file and process queries through POSIX calls. Work on existing files first
 * resolves the name with FindExistingPath, whose empty result means not found, while exclusive
 * creation converts the name with SystemName and looks nothing up. Paths reported by the system
 * return through EngineName.
 */
#include "platform/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/file_error.h"
#include "platform/path_lookup.h"
#include "platform/system_name.h"

namespace platform {

bool PathExists(const std::string& name) {
    return !FindExistingPath(name).empty();
}

bool DeleteFileName(const std::string& name) {
    const std::string path = FindExistingPath(name);
    if (path.empty()) {
        SetLastFileError(kFileErrorNotFound);
        return false;
    }
    // unlink refuses a directory with EISDIR, which is "access denied".
    if (::unlink(path.c_str()) != 0) {
        SetLastFileErrorFromErrno();
        return false;
    }
    return true;
}

bool ReplaceFileName(const std::string& from, const std::string& to) {
    const std::string source = FindExistingPath(from);
    if (source.empty()) {
        SetLastFileError(kFileErrorNotFound);
        return false;
    }
    const std::string target = PathForCreate(to);
    // rename works only within one file system; across two it fails with EXDEV and nothing is
    // copied.
    if (::rename(source.c_str(), target.c_str()) != 0) {
        SetLastFileErrorFromErrno();
        return false;
    }
    return true;
}

namespace {

// O_EXCL makes the existence test and the creation one step, so of two racing callers one fails
// with EEXIST. The descriptor is closed at once, so a caller that wants to write opens the file
// again by name.
bool CreateExclusively(const std::string& name, mode_t mode) {
    const std::string path = SystemName(name);
    const int descriptor =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (descriptor < 0) {
        SetLastFileErrorFromErrno();
        return false;
    }
    ::close(descriptor);
    return true;
}

} // namespace

bool CreateNewFile(const std::string& name) {
    return CreateExclusively(name, 0600);
}

bool CreateSharedNewFile(const std::string& name) {
    return CreateExclusively(name, 0666);
}

std::int64_t FileModificationTime(const std::string& name) {
    const std::string path = FindExistingPath(name);
    struct stat status {};
    if (path.empty() || ::stat(path.c_str(), &status) != 0) {
        SetLastFileError(kFileErrorNotFound);
        return -1;
    }
    return static_cast<std::int64_t>(status.st_mtime);
}

bool IsRegularFile(const std::string& name) {
    const std::string path = FindExistingPath(name);
    struct stat status {};
    return !path.empty() && ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string CurrentDirectory() {
    std::vector<char> buffer(256);
    // ERANGE means the path and its terminator did not fit: a 300-byte path fails at 256 and
    // succeeds at 512.
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) {
            SetLastFileErrorFromErrno();
            return {};
        }
        buffer.resize(buffer.size() * 2);
    }
    return EngineName(buffer.data());
}

std::string EnvironmentValue(const char* variable) {
    const char* value = std::getenv(variable);
    // Unset and empty variables look the same to callers, so TemporaryDirectory passes over both.
    return value == nullptr ? std::string() : EngineName(value);
}

std::string TemporaryDirectory() {
    for (const char* variable : {"TEMP", "TMP", "TMPDIR"}) {
        std::string value = EnvironmentValue(variable);
        if (!value.empty()) {
            return value;
        }
    }
    return {};
}

std::string ModuleFileName() {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) {
            SetLastFileErrorFromErrno();
            return {};
        }
        // readlink cuts a long target silently and adds no terminator. A length equal to the
        // buffer size may therefore be a cut path: 256 of 256 bytes is retried with 512.
        if (static_cast<std::size_t>(length) < buffer.size()) {
            return EngineName(std::string(buffer.data(), static_cast<std::size_t>(length)));
        }
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace platform
