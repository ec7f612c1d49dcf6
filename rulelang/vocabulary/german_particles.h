#pragma once

#include "core/dyn_string.h"

// The German separable verb particle with which `word` begins, or the empty
// text.
//
// The word's first character, lowered, chooses one of 26 lists ("a" to "z";
// "ü" shares the list of "u"); any other first character, and the empty
// word, give the empty text. Within a list a longer particle stands before a
// shorter one that begins it. The entries are compared with the word as it
// is, case included, so "Umbauen" finds nothing.
//
// With an empty `previous` the first entry that begins the word is returned.
// Otherwise the search continues after the entry equal to `previous`, so
// calling again with the last result gives the next alternative
// ("aufeinander", then "auf"); a `previous` that is not in the list gives
// the empty text.
CDynString FindGermanParticle(const CDynString& word, const CDynString& previous);
