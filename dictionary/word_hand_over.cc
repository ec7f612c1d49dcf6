/*
 * Passes entries from a word just read, or kept by a cache, to a caller's handle, sharing them
 * instead of copying.
 */
#include "dictionary/word_hand_over.h"

#include <cstdint>

#include "model/dict_entry_ref.h"

void HandOverEntries(const CSimpleWordRef& source, CWordRef& target) {
    if (auto* simple = dynamic_cast<CSimpleWordRef*>(&target)) {
        *simple = source;
        return;
    }
    target.ClearEntries();
    for (std::uint32_t i = 0; i < source.GetEntryCount(); ++i) {
        target.AddEntry(source.GetEntryAt(static_cast<std::uint8_t>(i)));
    }
}

void HandOverCachedEntries(const CSimpleWordRef& cached, CWordRef& target) {
    HandOverEntries(cached, target);
    for (std::uint32_t i = 0; i < target.GetEntryCount(); ++i) {
        // The local handle refers to the shared entry, so clearing through it empties the cached
        // entry's own list.
        CDictEntryRef entry = target.GetEntryAt(static_cast<std::uint8_t>(i));
        if (!entry.IsEmpty()) {
            entry.TaggedTextsRef().Clear();
        }
    }
}
