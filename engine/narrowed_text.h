#pragma once

#include "core/dyn_string.h"
#include "core/wide_string.h"

// `text` in 8 bits: a character above 255 becomes '.'.
CDynString Narrowed(const CWideString& text);

// True when Narrowed gives `text` back whole: no character is above 255. A
// file name that fails this would name another file once narrowed.
bool NarrowsWhole(const CWideString& text);
