#pragma once

#include "core/dyn_string.h"

// True when `text` holds a letter that has an upper and a lower case. A
// sentence's capital belongs to its first word that holds one: a bullet,
// a number or a sign before it ("\x95", "1", "\x80" 5) has none.
bool HasCasedLetter(const CDynString& text);
