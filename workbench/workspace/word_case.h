#pragma once

#include "core/dyn_string.h"

// The case classes of a word, upper case as the core library's character
// table tells it.
enum WordCase : int {
    kWordLower = 0,        // no capital ("casa")
    kWordUpper = 1,        // all capitals, a single capital letter too ("CASA", "A")
    kWordCapitalized = 2,  // a first capital, then small letters ("Casa")
    kWordMixedCapital = 3, // a first capital, capitals and small letters after it
    kWordMixedLower = 4,   // anything else ("iPhone", "aBC")
};

// The case class of `word`. A one-letter word is kWordUpper or kWordLower;
// otherwise the letters after the first decide with the first.
WordCase WordCaseClass(const CDynString& word);

// `word` in the case of class `word_case`: lower, upper, or a first capital
// (classes 2 and 3); class 4 leaves it as it is.
CDynString AdaptWordCase(const CDynString& word, int word_case);
