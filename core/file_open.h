#pragma once

#include <memory>

#include "core/dyn_string.h"
#include "core/stream.h"
#include "core/win32_file.h"

// Opening files by area and name. Each function resolves the name in its
// area first (ResolveFileName, core/file_area.h) and returns a new open file
// that the caller owns, entered in the open-file list
// (core/open_file_list.h), or null when the file cannot be opened or there
// is no memory for the file object. A file not found under its exact name
// is looked up without regard to case, part by part.

// Opens an existing file for reading, shared with other opens. A file that
// is not on disk is read from the first registered package
// (core/pack_file_registry.h) without error that lies in the same directory
// as the resolved name (directories compared in upper case, '\' and '/'
// alike) and lists the file part of the name in upper case. A package member
// (core/pack_member.h) is not entered in the open-file list.
std::unique_ptr<CStream> OpenFile(int area, const CDynString& name);

// Opens an existing file for reading and writing, shared with other opens.
std::unique_ptr<CWin32File> OpenReadWrite(int area, const CDynString& name);

// Opens an existing file for reading and writing, shared with other opens
// except in AREA_HOME. A file that is not on disk is read, read-only, from
// the first registered package without error that lists it, wherever that
// package lies.
std::unique_ptr<CStream> OpenReadWriteOrPacked(int area, const CDynString& name);

// Makes the file anew, empty, open for reading and writing and shared with
// other opens. The third argument is not used.
std::unique_ptr<CWin32File> OpenWin32File(int area, const CDynString& name, int unused);
