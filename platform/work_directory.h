#pragma once

#include <functional>
#include <string>

#include "platform/held_entry.h"

// Work directories that a later run cleans up after. A run (a process, or
// one operation of it) works in a private directory that it holds locked
// (an exclusive flock on the directory) while it lasts. When the process
// dies, however it dies (kill -9 too), the system lets the lock go, so a
// later run tells the directories of ended runs, which it removes with all
// they hold, from those of live runs, which it leaves alone. A work
// directory holds an empty marker file, ".work-directory", so that a
// directory of the user's that bears a work directory's name is never
// taken for one. Names are engine text (platform/system_name.h); errors
// are errno values.

namespace platform {

class WorkDirectory {
public:
    WorkDirectory() = default;
    // Makes a new directory in `parent` (when empty, the temporary
    // directory of the environment, TemporaryDirectory in
    // platform/file_system.h, else the system's) that only the process's
    // user may enter, named `prefix` and six
    // characters that make it new, and locks it. On a file system that
    // locks no directories it is made all the same, unlocked, and then
    // never taken for an ended run's.
    WorkDirectory(const std::string& parent, const std::string& prefix);
    WorkDirectory(WorkDirectory&& other) noexcept;
    WorkDirectory& operator=(WorkDirectory&& other) noexcept;
    WorkDirectory(const WorkDirectory&) = delete;
    WorkDirectory& operator=(const WorkDirectory&) = delete;
    // Removes the directory with everything in it; nothing in it is
    // followed as a link, and its name is removed from the parent only
    // while it still designates the directory made.
    ~WorkDirectory();

    bool IsMade() const { return made_.IsMade(); }
    // Why the directory could not be made; 0 when it was.
    int Error() const { return error_; }
    // The directory's full name, without a trailing separator.
    const std::string& Path() const { return path_; }
    // "/proc/self/fd/N": the name that reaches the directory made whatever
    // becomes of its full name (renamed, a link put in its place). Files
    // that go into it are named through this.
    std::string HeldPath() const { return made_.Name(); }
    // Puts the regular file `name` of the directory in the place of
    // `target` (PutFileInPlace, platform/held_entry.h).
    bool PutInPlace(const std::string& name, const HeldEntry& target) const;

private:
    void Remove();

    std::string path_;
    HeldNewDirectory made_;
    int error_ = 0;
};

// Removes, with everything in them, the directories in `parent` (when
// empty, the temporary directory as above) named
// `prefix` and six more characters whose run has ended: directories of the
// process's user that no WorkDirectory holds, and that hold the marker (or
// nothing: a run may end before it has put the marker there). `beforeRemoval`, when given,
// is called with each one's full name before it goes, while it is held for
// the removal. Links and other entries are left alone, and nothing below a
// removed directory is followed out of it. Returns how many were removed.
int RemoveEndedWorkDirectories(const std::string& parent, const std::string& prefix,
                               const std::function<void(const std::string&)>& beforeRemoval = {});

// Makes `directory` the process's temporary directory: TemporaryDirectory
// (platform/file_system.h) answers it from now on, in the libraries the
// process loads with copies of their own of this layer too.
void SetTemporaryDirectory(const std::string& directory);

} // namespace platform
