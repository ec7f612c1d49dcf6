#pragma once

#include <string>

// Finding the file that an engine name designates. The engine's data names
// are written in upper case ("LVWIN.MNU") while the files on disk may be in
// any case: a name that does
// not exist as written is looked up again one part at a time, each part
// matched without regard to case against its directory's entries.

namespace platform {

// The system path (UTF-8, '/' separators) of the existing file or directory
// that `name` designates, or the empty string when there is none. The name
// as written wins; otherwise each part is taken as written where it exists
// and else as the first entry of its directory, in byte order, that equals it
// without regard to case. A name that came from the system byte for byte
// (see EngineName) is found as well.
std::string FindExistingPath(const std::string& name);

// The system path under which to create `name`: the existing file when
// there is one (see FindExistingPath); otherwise the existing directory that
// the name's directory part designates, followed by its last part converted
// for the system. A missing directory is left as written, so that the
// create fails with "path not found".
std::string PathForCreate(const std::string& name);

// While an object of this class lives, the directory listings that the
// matching above reads on this thread are read once and kept, for work that
// looks up many names in the same few directories (the engine's start-up).
// Scopes nest; the listings are dropped when the outermost one ends. Names
// created inside a scope are still found as written; only a name that
// differs from its file in case may be missed until the scope ends.
class ScopedDirectoryListings {
public:
    ScopedDirectoryListings();
    ~ScopedDirectoryListings();
    ScopedDirectoryListings(const ScopedDirectoryListings&) = delete;
    ScopedDirectoryListings& operator=(const ScopedDirectoryListings&) = delete;
};

} // namespace platform
