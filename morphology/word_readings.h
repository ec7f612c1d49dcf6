#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/dict_entry_ref.h"
#include "model/int_pair_array.h"
#include "model/tagged_text_list.h"
#include "model/trans_proxy.h"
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

// Sets the root of reading `index` on a body of the reading's own.
void SetReadingRoot(CWordRef& word, std::uint8_t index, const CDynString& root);

// The candidate a reading makes: its entry in `language` on the source side,
// its translation text in `otherLanguage` on the target side.
CTransProxy ReadingPair(const CDictEntryRef& reading, std::int32_t language,
                        std::int32_t otherLanguage);

// Byte `index` (0 to 7) of a reading-group record: bytes 0 to 3 in the first
// value, 4 to 7 in the second, the lowest first.
std::uint32_t GroupByte(const CIntPair& record, std::uint32_t index);

// The readings of a group: from its first for its count, within the word.
struct CGroupReadings {
    std::uint32_t first;
    std::uint32_t end;
};
CGroupReadings ReadingsOf(const CWordRef& word, std::uint32_t group);

// True when the text's first character is its own upper case and no digit:
// a text that begins with a capital, with a character without case, or
// that is empty.
bool HasInitialCapital(const CDynString& text);
