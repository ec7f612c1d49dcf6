#pragma once

#include "core/dyn_string.h"

// Names for the scratch files of the library (the record stacks of
// core/vm_list.h).
//
// Every scratch file lies in a directory of the process's own, made on first
// use under the temporary area (AREA_TEMP, core/file_area.h; the system's
// temporary directory while that area is empty) with access for the
// process's user only. When the temporary area has changed, or the directory
// is gone or no longer private, the next name comes from a new directory.
// The directories the process made are removed at exit when they are empty.
// A directory is held by its descriptor from its making, and the names
// handed out lead through it ("/proc/self/fd/N/TEMP…"), so that what takes
// the directory's name meanwhile (a link, another directory) never receives
// a scratch file.

// Creates a new, empty scratch file under a name that no other file had
// ("TEMP", six characters chosen by the system, ".$$$"), created exclusively
// and readable only by the process's user, and stores its full name in
// `name`. False, with `name` empty, when no such file could be made. The
// caller deletes the file.
bool MakeTempFileName(CDynString& name);

// The directory of the scratch files made last, as their names give it;
// empty before the first.
CDynString TempFileDirectory();
