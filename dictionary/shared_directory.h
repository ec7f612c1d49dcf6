#pragma once

#include "core/dyn_string.h"

// True when the dictionary files of `path` lie in the shared folder: the
// shared directory (file area 7) is set and differs from the dictionary
// directory (area 6), and the directory of `path` is the shared one. The
// areas end with a separator, which may be '\' or '/'; the directories are
// compared without it.
bool IsInSharedDirectory(const CDynString& path);
