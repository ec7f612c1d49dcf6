#pragma once

#include "core/dyn_string.h"

// Two German splits that the contraction splitter tries last. Both read the
// word as the splitter holds it (a capital first letter already lowered),
// write `first` and `second` only when they split, and answer whether they
// did.

// The article fused with a demonstrative of the "derjenige" and "derselbe"
// families: a word beginning "d" (either case) and then exactly "e", "i" or
// "a", with "jenig" (or, when the word holds no "jenig", "selb") first
// occurring at position 3, splits into its first three characters and the
// rest: "derjenige" gives "der" and "jenige", "dieselben" "die" and
// "selben".
bool SplitGermanDemonstrative(const CDynString& word, CDynString& first, CDynString& second);

// The "zu" infixed in the infinitive of a separable verb: for a word ending
// in "n" whose capitals are not just one initial one, the first separable
// particle of the word (in the particle list's order) that is followed by
// "zu" and then by at least four characters, or by "tun", gives "zu" and the
// word without that "zu": "anzufangen" gives "zu" and "anfangen".
bool SplitGermanZuInfinitive(const CDynString& word, CDynString& first, CDynString& second);
