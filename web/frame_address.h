#pragma once

#include "core/dyn_string.h"

// Whether a frame that a page names may be redirected to a local copy and
// fetched later for translation. The page chooses the frame's address, so
// a page from the web must not make the translator read a local file: a
// frame qualifies when page and frame are both http or https, or when both
// are "file://" addresses and the frame's file lies in the page's directory
// or below it (no "." or ".." segment in its path).
bool MayTranslateFrame(const CDynString& page_address, const CDynString& frame_address);
