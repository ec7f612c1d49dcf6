#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "core/dyn_string.h"

// Outcomes of CPackWriter::Write.
enum PackWriteStatus : std::int32_t {
    PACK_WRITE_OK = 0,               // the package was written
    PACK_WRITE_NO_MEMBERS = 1,       // a package needs at least one member
    PACK_WRITE_TOO_MANY_MEMBERS = 2, // more members than the count field holds
    PACK_WRITE_BAD_NAME = 3,         // a source has no file name to list
    PACK_WRITE_DUPLICATE_NAME = 4,   // two sources would be listed under one name
    PACK_WRITE_SOURCE_ERROR = 5,     // a source cannot be read, or changed while read
    PACK_WRITE_TOO_LARGE = 6,        // the package would not fit 31-bit offsets
    PACK_WRITE_OUTPUT_ERROR = 7,     // the package cannot be created or written
    PACK_WRITE_NO_MEMORY = 3000,     // no memory for the member list or the directory
};

// A short English text for a PackWriteStatus; "unknown package error" for
// any other value.
const char* PackWriteStatusText(std::int32_t status);

// The name under which a package lists the file `name`, and so the name
// under which the reader finds it: the file part, in upper case, cut to 12
// characters.
CDynString PackMemberName(const CDynString& name);

// Builds a package file ("*.lex", core/pack_format.h) from disk files, for
// CPackFile to read. The directory lists the members sorted by their listed
// names; their bytes follow in the order in which the files were added. Empty
// members are listed at the end of the file.
class CPackWriter {
public:
    // Adds the disk file `source`, resolved in `area` (core/file_area.h), as
    // a member listed under PackMemberName(source). The file is read by
    // Write. False when there is no memory to note it.
    bool AddFile(int area, const CDynString& source);

    // Writes the package `name`, resolved in `area`, replacing any file of
    // that name. A failure found before writing begins touches no file; one
    // met while writing leaves no file under the name (not even the one that
    // was there). GetProblemName then tells which source it concerns.
    PackWriteStatus Write(int area, const CDynString& name);

    // The resolved name of the source that the last failure of Write
    // concerns; empty when it concerns no single source.
    const CDynString& GetProblemName() const { return problem_; }

private:
    // Write for the resolved name; `created` is set once the package file
    // has been made.
    PackWriteStatus WriteMembers(const CDynString& package_name, bool& created);

    CDynStringArray sources_;
    CDynString problem_;
};
