#pragma once

#include <string>

// What a name designates itself, without following a link, for checks of
// names that come from another program. Names are engine text
// (platform/system_name.h) taken exactly as written: no look-up in other
// letter cases.

namespace platform {

enum class PathKind {
    kMissing,      // nothing of that name (or it cannot be reached)
    kRegularFile,  // a regular file
    kDirectory,    // a directory
    kSymbolicLink, // a link, whatever it leads to
    kOther,        // a pipe, socket or device
};

struct PathFacts {
    PathKind kind = PathKind::kMissing;
    bool ownedByUser = false; // owned by the process's user
};

PathFacts InspectPathEntry(const std::string& name);

// The same of the last part `name` in the directory open as the descriptor
// `directory`, and of the object that the open descriptor `descriptor`
// designates (platform/held_entry.h holds such descriptors).
PathFacts InspectEntryAt(int directory, const std::string& name);
PathFacts InspectDescriptor(int descriptor);

// The absolute name of the existing directory or file `name` with every
// link, "." and ".." resolved; empty when it does not exist.
std::string ResolvedPath(const std::string& name);

} // namespace platform
