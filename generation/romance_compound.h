#pragma once

#include "core/dyn_string.h"

// German compounds into a Romance language that says them as a noun
// phrase: the head first, then each part before it after a preposition,
// the nearest part first ("Haustür": "puerta de casa",
// "Kinderzimmertür": "puerta de habitación de niño").

// The words after the head for `lead`, the lead parts as a compound's
// target text gives them (each part followed by '-': "casa-",
// "niño-habitación-"), each after `preposition` and a blank, the last
// part first; the empty text for an empty lead.
CDynString RomanceCompoundTail(const CDynString& lead, const CDynString& preposition);
