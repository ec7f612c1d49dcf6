#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "dictionary/entry_forms.h"
#include "dictionary/entry_list.h"
#include "model/dict_entry_ref.h"
#include "model/entry_handle.h"
#include "model/word_ref.h"

// Dictionary entries and their editable records (CEntryForms), field for
// field:
//
//     first text      root text
//     part of speech  part of speech
//     tag             tag
//     features        attribute specifications, and the feature bits
//                     that they name (FeaturesNamedBy)
//     second text     alternative text
//     third text      form text
//     fourth text     note text
//     code            first code character
//     fifth text      the entry's own text (GetExText)
//     number          second number
//
// The other fields of an entry (its second code character, auxiliary flag)
// have no place in a record.

// The record of `entry`; its status is 3000 when it could not get a body.
CEntryForms EntryFormsOf(const CDictEntryRef& entry);

// A new entry (a CDictEntryEx body) holding the fields of `record`; a record
// without a body gives its defaults (code '*'). The entry is empty when the
// heap refuses.
CEntryHandle EntryOf(const CEntryForms& record);

// Appends to `list`, in `word`'s order, the record of every entry that is not
// marked (IsEntryMarked) and whose root is exactly `root`. Answers 0, or 3000
// when a record could not be made, after the records before it.
std::int32_t AppendEntryFormsOf(const CWordRef& word, const CDynString& root, CEntryList& list);

// True when one of `word`'s entries has exactly `root` as its root.
bool HasEntryWithRoot(const CWordRef& word, const CDynString& root);
