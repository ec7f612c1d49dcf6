#include "platform/user_directories.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/file_error.h"
#include "platform/system_name.h"

namespace platform {

namespace {

constexpr char kSuiteDirectory[] = "varnemont";

// An environment value that names an absolute directory, else empty: a
// relative value would make the place depend on the current directory.
std::string AbsoluteEnvironmentValue(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || value[0] != '/') {
        return {};
    }
    return value;
}

// The suite's directory in the XDG directory `variable`, else in `fallback`
// below the home directory.
std::string SuiteDirectory(const char* variable, const char* fallback) {
    const std::string xdg = AbsoluteEnvironmentValue(variable);
    if (!xdg.empty()) {
        return EngineName(xdg + '/' + kSuiteDirectory);
    }
    const std::string home = AbsoluteEnvironmentValue("HOME");
    if (!home.empty()) {
        return EngineName(home + '/' + fallback + '/' + kSuiteDirectory);
    }
    return {};
}

} // namespace

std::string UserCacheDirectory() {
    return SuiteDirectory("XDG_CACHE_HOME", ".cache");
}

std::string UserDataDirectory() {
    return SuiteDirectory("XDG_DATA_HOME", ".local/share");
}

bool MakeUserOnlyDirectory(const std::string& name) {
    const std::string directory = SystemName(name);
    if (directory.empty()) {
        SetLastFileError(kFileErrorNotFound);
        return false;
    }
    // Each part in turn, so that the parents exist; an existing part is
    // left as it is.
    for (std::size_t slash = directory.find('/', 1);; slash = directory.find('/', slash + 1)) {
        const std::string part = directory.substr(0, slash);
        if (!part.empty() && part.back() != '/' && ::mkdir(part.c_str(), 0700) != 0 &&
            errno != EEXIST) {
            SetLastFileErrorFromErrno();
            return false;
        }
        if (slash == std::string::npos) {
            break;
        }
    }
    // lstat, so that a link planted in the directory's place is refused
    // rather than followed.
    struct stat status {};
    if (::lstat(directory.c_str(), &status) != 0) {
        SetLastFileErrorFromErrno();
        return false;
    }
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid()) {
        SetLastFileError(kFileErrorAccessDenied);
        return false;
    }
    if ((status.st_mode & 0777) != 0700 && ::chmod(directory.c_str(), 0700) != 0) {
        SetLastFileErrorFromErrno();
        return false;
    }
    return true;
}

} // namespace platform
