#pragma once

#include <string>
#include <vector>

// What the version viewer lists: the suite's programs and libraries of a
// directory with the version their note declares.
namespace buildpeek {

struct VersionRow {
    std::string name;    // the file name alone, engine text
    std::string version; // the FileVersion, empty when the note has none

    bool operator==(const VersionRow&) const = default;
};

// The executables (regular files with an execute bit and an ELF header) and
// the "*.so" files of `directory` (a system name), in name order, each with
// the FileVersion of its note's first block. Files without a note or with a
// damaged one are left out, as are the names that cannot be read.
std::vector<VersionRow> ListVersions(const std::string& directory);

} // namespace buildpeek
