#pragma once

#include "core/dyn_string.h"

// Character tests on single words, shared by the language word tests.

// The character `fromEnd` places before the end of `word` (0 is the last
// character); a count reaching beyond the start gives the first character,
// and an empty word gives 0.
char CharFromEnd(const CDynString& word, unsigned fromEnd);

// True when every character of `text` is a digit '0' to '9'; true for the
// empty text.
bool IsAllDigits(const CDynString& text);
