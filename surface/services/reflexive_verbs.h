#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// The reflexive forms of verb texts in the six languages (1000 English to
// 1005 Portuguese). Comparisons are exact: case and accents count.

// The length of the reflexive pronoun that begins `verb`, 0 when there is
// none: 3 for French and Portuguese "se ", 5 for German "sich "; always 0
// in the other languages. For French a leading "s'" is first rewritten to
// "se " in `verb` ("s'appeler" becomes "se appeler", giving 3).
std::int32_t ReflexivePrefixLength(std::int32_t language, CDynString& verb);

// Takes the language's reflexive marker off `verb` and answers true; false,
// leaving `verb` alone, when the text does not carry it:
//
//   Spanish     a final "rse" loses its "se"          lavarse -> lavar
//   German      a leading "sich " is removed
//   French      a leading "se " is removed
//   Italian     a final "rsi" becomes "re"            lavarsi -> lavare
//   Portuguese  a final "-se" is removed, else a leading "se "
//
// English and any other code have no marker.
bool ReflexiveMarkerFor(std::int32_t language, CDynString& verb);
