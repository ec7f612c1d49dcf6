#include "platform/keyed_file_replace.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_error.h"
#include "platform/file_handle.h"
#include "platform/file_system.h"
#include "platform/path_lookup.h"

namespace platform {

namespace {

// What the database library writes beside a file and applies to it: the
// rollback journal, the write-ahead log and the log's index.
constexpr const char* kAppliedSideFiles[] = {"-journal", "-wal", "-shm"};

// A closed keyed file holds all its commits when the database library left
// no log or journal with pages beside it: closing moves the log into the
// file and removes it, and a close that could not (a full disk) leaves it.
bool IsWhole(const std::string& file) {
    for (const char* suffix : {"-journal", "-wal"}) {
        struct stat side = {};
        if (::stat((file + suffix).c_str(), &side) == 0 && side.st_size != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

KeyedStatus ReplaceKeyedFile(const std::string& built, const std::string& target) {
    if (!IsWhole(built)) {
        return KeyedStatus::kIoError;
    }
    const std::string existing = FindExistingPath(target);
    if (existing.empty()) {
        if (ReplaceFileName(built, target)) {
            return KeyedStatus::kOk;
        }
        return LastFileError() == kFileErrorNotFound ? KeyedStatus::kFileNotFound
                                                     : KeyedStatus::kIoError;
    }
    // Held exclusively, the file keeps other openers out: they take a shared
    // lock on opening.
    const int claim = OpenFileHandle(existing, true, false, false, false);
    if (claim < 0 && LastFileError() == kFileErrorSharingViolation) {
        return KeyedStatus::kBusy;
    }
    KeyedStatus status = KeyedStatus::kFileNotFound;
    if (!FindExistingPath(built).empty()) {
        for (const char* suffix : kAppliedSideFiles) {
            ::unlink((existing + suffix).c_str());
        }
        status = ReplaceFileName(built, existing) ? KeyedStatus::kOk : KeyedStatus::kIoError;
    }
    if (claim >= 0) {
        CloseFileHandle(claim);
    }
    return status;
}

void DeleteKeyedFile(const std::string& name) {
    for (const char* suffix : kAppliedSideFiles) {
        DeleteFileName(name + suffix);
    }
    DeleteFileName(name + "-lock");
    DeleteFileName(name);
}

} // namespace platform
