#pragma once

#include <string>

#include "core/dyn_string.h"

// Writes `bytes` as the whole content of the file `name`, resolved in `area`
// (core/file_area.h), replacing any file of that name in one step: the
// bytes go to "<name>.part" beside it, which takes the name only once it is
// complete. A failure leaves the file that was there, and no partial file.
// False on failure.
bool ReplaceWholeFile(int area, const CDynString& name, const std::string& bytes);
