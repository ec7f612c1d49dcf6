#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "core/lang_string.h"

// Small word-form routines of the surface layer.

// For Spanish (1001): the polite pronoun and its abbreviations, in any case,
// become "usted" ("usted", "ud", "vd") or "ustedes" ("ustedes", "uds",
// "vds"), and "di" becomes "dí". A word that still carries its period
// ("Ud.") and every word of another language are left alone.
void ExpandSpanishUsted(std::int32_t language, CDynString& word);

// The spelling classes of `word`, for choosing readings by capitals and
// accents:
//   caseClass      1 without capitals, 3 with one capital that is the first
//                  character, 2 otherwise
//   accentFlag     1 when some character has an accent mark, else 0
//   accentPattern  one accent mark per character, a blank where there is
//                  none (the marks of core/char_tables.h); Italian writes "*"
//                  for every mark; German writes the marks of the letters its
//                  accent-free form spells with two (ä, ö, ü and other
//                  diaereses, æ, œ, ß) twice, so that the pattern lines up
//                  with the key
void SpellingVariantsFor(const CLangString& word, std::uint8_t& caseClass, std::uint8_t& accentFlag,
                         CDynString& accentPattern);

// True for German's code, 1002.
bool IsGermanCode(std::int32_t language);
