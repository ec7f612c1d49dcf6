#pragma once

#include "core/dyn_array.h"
#include "core/dyn_string.h"

class CPackFile;

// A growable array of package-file pointers that does not own the packages
// (growth and the out-of-memory status as for every CDynArray).
using CPackFileArray = CDynArray<CPackFile*>;

// The package files registered with the file layer (AddPackFile,
// core/pack_file.h), in registration order. The registry and its packages
// live until the process ends; the file layer skips every package whose
// error state is set.
CPackFileArray& CPackFileRegistry();

// A member as a registered package lists it.
struct PackedMemberPlace {
    // Null when no package lists the member.
    CPackFile* package = nullptr;
    // The member's index in the package's directory; -1 when not found.
    int index = -1;
};

// The first registered package without error that lists `member` (compared
// exactly, as CPackFile::FindMember compares) and, when `beside` is not
// null, lies in the directory of the file name `*beside` (directories
// compared in upper case, with '/' and '\' taken for the same separator).
PackedMemberPlace FindPackedMember(const CDynString& member, const CDynString* beside);
