#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// The number of positions of `word` where a vowel (by the character table's
// vowel flag: accented vowels count, Y does not) is followed by a character
// that is not one. A final vowel opens no group: "strong" and "table" have
// one group, "banana" two, a word of fewer than two characters none.
std::uint32_t CountVowelGroups(const CDynString& word);
