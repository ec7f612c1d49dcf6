#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// The parts of a contracted, clitic-fused or elided source word and the
// part of speech that each must have (0 for any).
struct CContractionParts {
    CDynString first;
    CDynString second;
    CDynString third;
    std::uint8_t firstPofS = 0;
    std::uint8_t secondPofS = 0;
    std::uint8_t thirdPofS = 0;
};

// Splits `word` of `language` (1000 to 1005) into at most three parts by
// the fixed rules of the language: "del" gives "de" and "el", "dell'uomo"
// "di", "l'" and "uomo", "won't" "will" (a verb) and "not". True when the
// word was split; `parts` are reset on entry and describe the split.
//
// The rules see the word with its case normalised: a word in capitals only
// is lowered whole, otherwise a capital first letter is lowered. The split
// gives that case back to the first part only ("DEL" gives "DE" and "el").
// Except in English and French, the text after the word's first apostrophe
// (0x27) goes into the third part before the rules run and the word keeps
// its apostrophe; a word that then does not split answers false and may
// leave that text in the third part. The third part's code is never set.
// A word whose parts would all be empty (the euphonic "-t-" alone) is not
// split.
bool SplitSourceContractions(std::int32_t language, CDynString word, CContractionParts& parts);
