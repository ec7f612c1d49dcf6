#pragma once

#include "core/dyn_string.h"
#include "core/wide_string.h"

// `text` in 8 bits: a character above 255 becomes '.'.
CDynString Narrowed(const CWideString& text);
