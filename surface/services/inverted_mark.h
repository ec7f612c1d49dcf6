#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// For Spanish (1001): when `sentence` ends in "?" or "!", puts the inverted
// mark (0xBF or 0xA1) at the start of `prefix`, the text the output
// assembly places before the sentence. Any other last character, an empty
// sentence and every other language leave `prefix` unchanged.
void AddSpanishInvertedMark(std::int32_t language, const CDynString& sentence, CDynString& prefix);
