#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Binary file handles over the system's descriptors. Every failing call
// returns its failure value and stores the reason as the thread's last error
// (platform/file_error.h).

namespace platform {

// Where a seek counts from.
enum class SeekOrigin { kBegin, kCurrent, kEnd };

// Opens `name` (engine text, see platform/path_lookup.h for how it is found)
// for reading when `read` is set, for writing when `write` is set (neither
// opens for reading). With `create` the file is made anew: an existing file
// is cut to length 0, a missing one is created. Without it the file must
// exist. With `share` the open coexists with every other shared open of the
// file; without it the open fails while any other open of the file by this
// layer exists, and keeps other opens out while it lasts
// (kFileErrorSharingViolation). A directory cannot be opened
// (kFileErrorAccessDenied), nor a link for writing: the file written is
// the one of the name itself, never one that a link leads to. Returns the
// handle, or -1.
int OpenFileHandle(const std::string& name, bool read, bool write, bool share, bool create);

// Closes `handle`; false when it was not open.
bool CloseFileHandle(int handle);

// Reads up to `count` bytes at the handle's position and advances it.
// Returns the number read (0 at the end of the file), or -1.
std::int64_t ReadFileHandle(int handle, void* buffer, std::size_t count);

// Writes all `count` bytes at the handle's position; false when any of them
// could not be written.
bool WriteFileHandle(int handle, const void* buffer, std::size_t count);

// Moves the handle's position; returns the new position from the start of
// the file, or -1 (a negative resulting position fails).
std::int64_t SeekFileHandle(int handle, std::int64_t offset, SeekOrigin origin);

// The length of the open file in bytes, or -1. The position is not moved.
std::int64_t FileHandleLength(int handle);

} // namespace platform
