#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/dict_entry_ref.h"
#include "model/tagged_text_list.h"
#include "model/word_ref.h"

// Small operations on the readings of a results word that analysis shares.

// A literal reading of the text: surface, root and translation text the
// text, part of speech 0, tag 0xFF, attribute cells 0, no features.
CDictEntryRef LiteralReading(const CDynString& text);

// The form list of the reading's entry (the shared empty list without a
// body). It lives as long as the entry's body.
const CTaggedTextList& FormsOf(const CDictEntryRef& entry);

// Sets the look-up form of reading `index` on a body of the reading's own,
// so that no other word, cache or dictionary sharing the old body sees it.
void SetLookupForm(CWordRef& word, std::uint8_t index, const CDynString& form);

// Drops the marked readings of a body of the word's own, so that no other
// handle sharing the old body loses them.
void RemoveMarked(CWordRef& word);
