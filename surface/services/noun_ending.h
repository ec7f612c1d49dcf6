#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// True when `word` ends as the nouns of `language` do that take the second
// gender value (4096 rather than 2048) in the spelling patterns, exactly,
// case and accents counting:
//
//   Spanish     "n", "a" or "d"
//   French,
//   Italian     "n", "a", "d" or "e"
//   Portuguese  "a", "dade", "á", "gem", "ção", "são", "se" (but not "sse"),
//               "ude" or "ade"
//
// False for the empty word and for every other language.
bool IsNounEndingFor(const CDynString& word, std::int32_t language);
