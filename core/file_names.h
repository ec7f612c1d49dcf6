#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// Questions and changes that the file layer answers by area and name. The
// names are resolved as ResolveFileName (core/file_area.h) does, and a name
// not found as written is looked up without regard to case, part by part.

// True when the file or directory exists on disk; false for an empty name.
// In AREA_HOME only, also true when a registered package without error
// (core/pack_file_registry.h) lists the name's file part exactly as written:
// packages list their members in upper case, so a lower-case name is not
// found there.
bool FileExists(int area, const CDynString& name);

// Deletes the disk file; true when it was deleted, false for an empty name,
// a missing file or a failure.
bool DeleteAreaFile(int area, const CDynString& name);

// The length of the disk file in bytes, or -1 when it cannot be opened for
// reading (tried once more after freeing a handle, as CWin32File opens). The
// file is not entered in the open-file list.
std::int32_t GetFileSize(int area, const CDynString& name);

// The process's one directory search. FindFirstName ends a search still
// open and starts one for `pattern`: a directory part (the current directory
// when there is none) and a last part with the wildcards '*' and '?',
// matched without regard to case (see platform/directory_search.h). It gives
// the first matching name, without its directory, in `name`; an empty name
// when nothing matches. FindNextName gives the next one, empty at the end.
// Both return whether they gave a name. FindCloseSearch ends the search.
bool FindFirstName(const CDynString& pattern, CDynString& name);
bool FindNextName(CDynString& name);
void FindCloseSearch();
