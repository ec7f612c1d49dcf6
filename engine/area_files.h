#pragma once

#include <vector>

#include "core/dyn_string.h"

// The names, without directory, of the files of `directory` (which ends
// with a separator) whose names match `pattern` ('*' and '?', without
// regard to case), in sorted order. The process's one directory search is
// closed afterwards. An empty directory has no files: nothing is searched
// in the current directory.
std::vector<CDynString> FilesMatching(const CDynString& directory, const CDynString& pattern);

// Registers every "*.lex" package of `directory` with AddPackFile, in
// sorted order.
void RegisterPackages(const CDynString& directory);
