#pragma once

#include <vector>

#include "core/dyn_string.h"
#include "documents/services/language_pair_ref.h"

// What the word explorer proposes in place of an unknown word: the pair's
// base form of it first, then the forms derived from that base, in the
// engine's order, each once; empty answers are left out.
std::vector<CDynString> WordSuggestions(const LanguagePairRef& pair, const CDynString& word);
