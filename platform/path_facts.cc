/*
 * Reports the kind and ownership of what a name or open descriptor designates. Each inspector
 * obtains a stat record its own way and hands it to one shared classifier; if the system call
 * fails, the default facts (kMissing, not owned) come back whatever the errno. Resolving a path is
 * separate and follows links.
 */
#include "platform/path_facts.h"

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system_name.h"

namespace platform {

namespace {

PathFacts FactsOf(const struct stat& status) {
    PathFacts facts;
    facts.ownedByUser = status.st_uid == ::geteuid();
    if (S_ISLNK(status.st_mode)) {
        facts.kind = PathKind::kSymbolicLink;
    } else if (S_ISREG(status.st_mode)) {
        facts.kind = PathKind::kRegularFile;
    } else if (S_ISDIR(status.st_mode)) {
        facts.kind = PathKind::kDirectory;
    } else {
        facts.kind = PathKind::kOther;
    }
    return facts;
}

} // namespace

PathFacts InspectPathEntry(const std::string& name) {
    struct stat status {};
    if (::lstat(SystemName(name).c_str(), &status) != 0) {
        return {};
    }
    return FactsOf(status);
}

PathFacts InspectEntryAt(int directory, const std::string& name) {
    struct stat status {};
    // Without AT_SYMLINK_NOFOLLOW a link would be classified as its target.
    if (::fstatat(directory, SystemName(name).c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return {};
    }
    return FactsOf(status);
}

PathFacts InspectDescriptor(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        return {};
    }
    return FactsOf(status);
}

std::string ResolvedPath(const std::string& name) {
    // realpath needs room for PATH_MAX bytes in a buffer the caller supplies.
    char resolved[PATH_MAX];
    if (::realpath(SystemName(name).c_str(), resolved) == nullptr) {
        return {};
    }
    return EngineName(resolved);
}

} // namespace platform
