#pragma once

#include "core/dyn_string.h"
#include "core/oem_code_page.h"

// The OEM code page of old text files (the plain-text filter's texts, the
// other product's dictionaries): the engine's setting "OemCodePage" of the
// translation server in `directory` (the run directory of the program or
// filter); code page 850 when it is missing or names another page.
OemCodePage ReadOemCodePageSetting(const CDynString& directory);
