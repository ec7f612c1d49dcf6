#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/attr_values.h"
#include "model/tagged_text_list.h"
#include "model/word_ref.h"
#include "rulelang/vocabulary/part_of_speech.h"

// The adjective readings that French and German analysis derive from the
// participle readings it found.

// What a participle reading becomes.
struct CParticipleAdjective {
    // The adjective's root.
    CDynString root;
    // Its attribute specifications, as a text of specifications.
    CDynString specs;
    // Its attributes; null keeps the reading's own.
    const CAttrValues* attributes = nullptr;
    // Its one form item.
    CTaggedText item;
};

// Unless a reading of `word` is already an adjective, hands
// `derive(index, firstItem)` each verb reading whose form list is not
// empty, with a copy of its first form item; the count is read again after
// each reading.
template <typename Derive> void ForEachParticipleReading(CWordRef& word, Derive derive) {
    if (word.HasPartOfSpeech(kPosAdjective)) {
        return;
    }
    for (std::uint8_t i = 0; i < word.GetEntryCount(); ++i) {
        CDictEntryRef entry = word.GetEntryAt(i);
        if (entry.GetPartOfSpeech() != kPosVerb || entry.TaggedTextsRef().GetCount() == 0) {
            continue;
        }
        const CTaggedText first = entry.TaggedTextsRef().GetAt(0);
        derive(i, first);
    }
}

// Reading `index` of `word`, on a body of its own, becomes the adjective:
// its root, part of speech 4, tag 1, no features, the specifications, the
// participle `participle` as surface, the attributes when given, and the
// one form item.
void MakeParticipleAdjective(CWordRef& word, std::uint8_t index, const CDynString& participle,
                             const CParticipleAdjective& adjective);
