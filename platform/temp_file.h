#pragma once

#include <string>

#include "platform/held_entry.h"

// Scratch files that no other user can see, guess or replace. Every file is
// made in a directory of the process's own (mode 0700), under a name chosen
// at random by the system and created exclusively, so an existing file or a
// planted link is never opened in its place. Names go in and come out as
// engine text (platform/system_name.h); failures store the thread's last
// error (platform/file_error.h).

namespace platform {

// Makes a new directory under `parent` that only the process's user may
// read, write or enter. Its name is `prefix` followed by six characters that
// make it new (mkdtemp). An empty `parent` means the temporary directory of
// the environment (TemporaryDirectory, platform/file_system.h), else the
// system's default one. Returns the directory's name without a trailing
// separator, or the empty string when it could not be made.
std::string MakePrivateDirectory(const std::string& parent, const std::string& prefix);

// Makes the same directory and holds it and its parent by their
// descriptors: the files made in it through its Name() ("/proc/self/fd/N")
// land in it whatever becomes of its name meanwhile. Not made, with the
// reason stored as the last error too, when it cannot be made.
HeldNewDirectory MakeHeldPrivateDirectory(const std::string& parent, const std::string& prefix);

// True while the held `directory` is a directory of the process's user
// that no other user may read, write or enter, still under its name in its
// parent.
bool IsPrivateDirectory(const HeldNewDirectory& directory);

// True when `directory` is a directory itself (not a link to one), owned by
// the process's user, that no other user may read, write or enter.
bool IsPrivateDirectory(const std::string& directory);

// Creates a new, empty file in `directory`, named `prefix`, six characters
// that make the name new, and `suffix`. The file is created exclusively
// (never an existing file, never through a link) and only the process's user
// may read or write it. Returns the file's full name, or the empty string
// when it could not be created.
std::string CreateUniqueFile(const std::string& directory, const std::string& prefix,
                             const std::string& suffix);

// Creates a new, empty file beside `target`, for a whole file that is to
// take the target's place (ReplaceFileName, platform/file_system.h): in the
// directory that `target` names (found as platform/path_lookup.h finds
// names; the current directory for a bare name), named ".", the target's
// last part (its first 200 bytes), ".", six random characters and ".part". Created exclusively,
// as the scratch files are, never an existing file or through a link; but
// with the permissions any new file of the user gets (0666 less the
// umask), since it becomes the target. Returns the file's full name, or
// the empty string when it could not be created.
std::string CreateFileBeside(const std::string& target);

// Removes `directory` when it is empty. False, and nothing is removed, when
// it holds entries, is no directory or cannot be removed.
bool RemoveEmptyDirectory(const std::string& directory);

} // namespace platform
