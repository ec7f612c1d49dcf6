#pragma once

#include "core/dyn_array.h"

class CPackFile;

// A growable array of package-file pointers that does not own the packages
// (growth and the out-of-memory status as for every CDynArray).
using CPackFileArray = CDynArray<CPackFile*>;

// The package files registered with the file layer (AddPackFile,
// core/pack_file.h), in registration order. The registry and its packages
// live until the process ends; the file layer skips every package whose
// error state is set.
CPackFileArray& CPackFileRegistry();
