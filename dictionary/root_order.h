#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/word_ref.h"

// The order of the root spellings of headwords, in which the dictionary
// editor steps from one spelling to the next.

// Identical texts are equal; otherwise the texts are compared in exact mode
// (CDynString::Compare) as if every 'ß' in them were written twice, so that
// it sorts like "ss". Negative when `a` comes first, 0 when equal, positive
// when `b` comes first.
int CompareRoots(const CDynString& a, const CDynString& b);

// Of the roots of `word`'s entries, the one that comes next after `text`
// (`forward`) or last before it: a root counts when its key (MakeEntryKey in
// `language`) lies after `key` in byte order (before it, going back), or is
// `key` and the root comes after (before) `text` in root order. Among equal
// roots the earlier entry's is taken. The empty text when no root counts.
CDynString NearestRoot(const CWordRef& word, const CDynString& text, const CDynString& key,
                       std::int32_t language, bool forward);
