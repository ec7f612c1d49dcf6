#pragma once

#include "core/dyn_string.h"

// The numbered directories through which every file name of the engine
// library is resolved. A bare name (no '\', '/' or ':') is placed in the
// directory of its area; a name with a directory or drive part is used as it
// stands. Every non-empty directory ends with a separator.
enum FileArea : int {
    AREA_HOME = 0,          // the program directory
    AREA_DATA = 1,          // the data directory (the program directory until set)
    AREA_USER = 2,          // the user directory (empty until set)
    AREA_AS_GIVEN = 3,      // none: names are used as they stand
    AREA_PREVIOUS_DATA = 4, // the data directory as it stood when InitFileAreas last ran
    AREA_TEMP = 5,          // the temporary directory
    AREA_DICTIONARY = 6,    // the dictionary directory
    AREA_SHARED = 7,        // the shared directory
};

// Puts `name` into the directory of `area`: a name holding '\', '/' or ':'
// is left as it is, and so is any name in AREA_AS_GIVEN or in an area
// outside 0 to 7. An area with an empty directory leaves the bare name,
// which then names a file of the current directory. Works before
// InitFileAreas, with empty directories.
void ResolveFileName(int area, CDynString& name);
// A copy of `name` put into the directory of `area` as ResolveFileName does.
CDynString ResolvedFileName(int area, const CDynString& name);

// Sets the areas from the program directory `home`, in this order: the
// previous-data area takes the data area's current value; the temporary
// area becomes the first non-empty value of the environment variables TEMP,
// TMP and TMPDIR, else `home`; the home area becomes `home`; the data area
// becomes the home area; the user area becomes empty. Every directory gets a
// trailing separator. Makes the open-file list (core/open_file_list.h) on
// its first call. Returns true.
bool InitFileAreas(const CDynString& home);

// The data and user areas: `directory` with a trailing separator (an empty
// directory stays empty).
void SetFileArea1(const CDynString& directory);
void SetFileArea2(const CDynString& directory);
// The dictionary and shared areas: `directory` with a trailing separator,
// its case kept: on a file system that tells cases apart, an upper-cased
// directory would name another one, or be found only by listing every
// directory above it. Returns the area's new directory.
CDynString SetFileArea6(const CDynString& directory);
CDynString SetFileArea7(const CDynString& directory);

// The directory of the home, dictionary or shared area.
CDynString GetFileArea0();
CDynString GetFileArea6();
CDynString GetFileArea7();
