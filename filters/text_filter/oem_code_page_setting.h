#pragma once

#include "core/dyn_string.h"
#include "core/oem_code_page.h"

// The OEM code page of the plain-text filter: the engine's setting
// "OemCodePage" of the translation server in `directory` (the run
// directory the filter was loaded from); code page 850 when it is missing.
OemCodePage ReadOemCodePageSetting(const CDynString& directory);
