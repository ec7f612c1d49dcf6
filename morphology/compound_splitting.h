#pragma once

#include "core/dyn_string.h"
#include "core/lang_string.h"
#include "model/word_ref.h"

// The two small tests of compound splitting (CWordAnalyzerBody::
// SplitCompound in compound_splitting.cc).

// The form of one of the word's readings with which `text` begins: for each
// reading that is neither marked nor a phrase, its look-up form, else its
// first form item's text, else its root; the first such form that `text`
// begins with (exactly), else the first non-empty form met, else empty.
CDynString MatchingReadingForm(const CWordRef& word, const CDynString& text);

// True when `form` is written with a capital after its first character
// (its case class is 2) and `text` does not continue it with a '-'. `form`
// is left accent-free and upper case, as a key.
bool IsCapitalsPartWithoutHyphen(CLangString& form, const CDynString& text);
