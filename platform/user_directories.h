#pragma once

#include <string>

// Directories of the suite's own in the user's home, as the XDG base
// directory rules place them. Names go in and come out as engine text
// (Windows-1252; see platform/system_name.h).

namespace platform {

// The suite's directory under the user's cache directory: "$XDG_CACHE_HOME/
// varnemont", or "$HOME/.cache/varnemont" when XDG_CACHE_HOME is unset or
// relative. Empty when neither variable gives an absolute directory. The
// directory is not made here.
std::string UserCacheDirectory();

// The suite's directory under the user's data directory: "$XDG_DATA_HOME/
// varnemont", or "$HOME/.local/share/varnemont", as UserCacheDirectory.
std::string UserDataDirectory();

// Makes `directory` and every missing directory above it (each new one
// readable only by the user) and then leaves `directory` itself readable,
// writable and enterable only by the user. False, with the thread's last
// error stored (platform/file_error.h), when a part cannot be made, when
// `directory` is not a directory of the user's own, or is a link.
bool MakeUserOnlyDirectory(const std::string& directory);

} // namespace platform
