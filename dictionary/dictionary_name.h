#pragma once

#include "core/dyn_string.h"

// True when `name` can be put into a directory chosen apart from it without
// leading out of that directory: a name that is not empty and holds no "..",
// no directory separator ('\' or '/') and no drive (':'). The dictionaries
// build file names from names they are given only when this holds.
bool IsPlainDictionaryName(const CDynString& name);
