#pragma once

#include "core/option_settings.h"
#include "model/node_ref.h"

// Stores the session's style options as codes in the root's globals, each
// option read by the English name of its chosen value and compared exactly
// (case and accents count):
//   "Author Gender": "Feminine" 1042, anything else or no such option 1043,
//     into global 6;
//   "Audience": "Direct Audience" 1087, else 1088, into global 7;
//   "Address": "Formal" 1066, "Familiar" 1067, "Formal Plural" 1068,
//     "Familiar Plural" 1069, "Informal" 1092, "Informal Plural" 1093,
//     "Formal Masculine" 1094, "Formal Masculine Plural" 1095,
//     "Formal Feminine" 1096, "Formal Feminine Plural" 1097, into global 5;
//     any other value, or no such option, leaves global 5 as it is.
void SetStyleGlobals(const CNodeRef& root, const COptionSettings& options);
