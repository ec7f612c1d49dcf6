#pragma once

#include <span>

#include "filters/rtf/rtf_keywords.h"

// The control words the RTF reader knows, each with its token, sorted for
// LookupRtfKeyword (sorted once, at the first call). Every word occurs
// once: "marglsxn", "margrsxn", "margtsxn" and "margbsxn" have their own
// tokens (109 to 112) rather than that of the other section words (29).
std::span<const RtfKeyword> RtfKeywordTable();
