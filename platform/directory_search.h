#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// A listing of the entries of one directory whose names match a pattern, in
// the manner of the Windows find-first and find-next calls. Names come out
// as engine text (platform/system_name.h), sorted without regard to case so
// that the order does not depend on the file system.
class DirectorySearch {
public:
    // Ends any listing in progress and starts one for `pattern`: a directory
    // part, found as platform/path_lookup.h describes (none: the current
    // directory), and a last part in which '*' stands for any run of
    // characters and '?' for one character, matched without regard to case;
    // "*.*" matches every name. "." and ".." are entries like the others.
    // Returns true with the first entry's bare name; false with an empty
    // name, and no listing open, when nothing matches.
    bool Start(const std::string& pattern, std::string& name);

    // The next entry's name; false with an empty name at the end.
    bool Next(std::string& name);

    // Ends the listing.
    void Close();

    bool IsOpen() const { return !names_.empty(); }

private:
    std::vector<std::string> names_;
    std::size_t next_ = 0;
};

// True when `name` matches the wildcard `pattern` as DirectorySearch::Start
// describes.
bool MatchesWildcard(const std::string& pattern, const std::string& name);

} // namespace platform
