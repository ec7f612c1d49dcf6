#pragma once

#include <cstdint>
#include <string>

// Questions about files and the process that the engine asks by name. Names
// go in and come out as engine text (Windows-1252; see
// platform/system_name.h); failures store the thread's last error
// (platform/file_error.h).

namespace platform {

// True when `name` designates an existing file or directory, found as
// platform/path_lookup.h describes. No access right is needed beyond
// reaching the directory.
bool PathExists(const std::string& name);

// Deletes the file that `name` designates; false when there is none or it
// cannot be deleted (a directory is never deleted).
bool DeleteFileName(const std::string& name);

// Puts the file `from` in the place of `to` in one step, replacing any file
// there: readers see either the old file or the new one, never a mixture.
// `to` is found as platform/path_lookup.h describes: an existing file of
// that name in any case is replaced where it is; otherwise the new name is
// made in the directory that `to` designates. False on failure, with `to`
// unchanged.
bool ReplaceFileName(const std::string& from, const std::string& to);

// Creates the file `name` empty, readable and writable only by the user,
// only when no file, directory or link of that exact name exists (the name
// is taken as written, no look-up in other cases): two processes asking
// for one name cannot both get it. False when it exists or cannot be made.
bool CreateNewFile(const std::string& name);
// The same with the permissions any new file of the user gets (0666 less
// the umask), for a file that others may read once it takes its place.
bool CreateSharedNewFile(const std::string& name);

// The time of the last change of the file `name` (found as
// platform/path_lookup.h describes), in seconds since 1 January 1970
// (universal time); -1 when there is no such file.
std::int64_t FileModificationTime(const std::string& name);

// True when `name` (found as platform/path_lookup.h describes) is a
// regular file, after links: not a directory, device or pipe.
bool IsRegularFile(const std::string& name);

// The process's current directory, without a trailing separator (except for
// the root); empty when it cannot be learnt.
std::string CurrentDirectory();

// The value of the environment variable, or empty when it is unset.
std::string EnvironmentValue(const char* variable);

// The directory for temporary files that the environment names: the first
// non-empty value of TEMP, TMP and TMPDIR, in that order; empty when none is
// set.
std::string TemporaryDirectory();

// The full name of the running program's executable; empty when it cannot be
// learnt.
std::string ModuleFileName();

} // namespace platform
