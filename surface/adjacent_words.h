#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// The pairwise rules that the output assembly applies to every two adjacent
// words of a translated sentence (the first word not empty) before the
// contraction tables, for the target `language` (1000 to 1005; any other
// code changes nothing):
//
//   English   "a" or "A" becomes "an"/"An" before a vowel letter and "hour"
//   French    je, le, la, me, te, se, de, que, ne (also as the end of
//             "parce que", and lorsque, puisque, quoique before il(s),
//             elle(s), un(e), en, on, ainsi; quelque before un(e); jusque)
//             lose their last letter to an apostrophe before a vowel or a
//             word marked with a backquote, but not before "onze" and
//             "onzième"; "ce" does so before a verb; a leading backquote is
//             always removed from the second word
//   Italian   "e" becomes "ed" before a vowel; "il", "la" become "l'"/"L'"
//             before a vowel; "il"/"Il" becomes "lo" before s + consonant,
//             z, gn and ps; "dove" and "come" become "dov'" and "com'"
//             before "è"
//   German    unless the second word is a relative pronoun: an, zu, bei, in,
//             von + dem become am, zum, beim, im, vom; an, in + das become
//             ans, ins; zu + der becomes zur (also capitalised), the second
//             word then emptied
//
// Both words are changed in place. `verb` tells that the second word is a
// verb, `relative` that it is a relative pronoun. `join` is set to 0 on
// entry and to 1 when the two words are to become one, the first followed by
// the second with no blank between them; the assembly keeps a change only
// then.
void ContractAdjacentWords(std::int32_t language, CDynString& first, CDynString& second, bool verb,
                           bool relative, std::uint8_t& join);

// True for French (1003) when `first` is "vieux" and `second` ends in s or is
// "et", accents and case aside: the output assembly then stops applying the
// table row that would make "vieux" into "vieil".
bool IsFrenchVieuxEt(std::int32_t language, const CDynString& first, const CDynString& second);
