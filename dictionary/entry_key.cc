/*
 * Compares dictionary keys, measures their common start and cuts them to stored form.
 */
#include "dictionary/entry_key.h"

#include <algorithm>
#include <cstring>

int CompareEntryKeys(const CDynString& a, const CDynString& b) {
    return std::strcmp(a.GetStr(), b.GetStr());
}

std::uint32_t SharedPrefixLength(const CDynString& a, const CDynString& b) {
    const std::uint32_t limit = std::min(a.GetLength(), b.GetLength());
    std::uint32_t shared = 0;
    // "walked" and "walks" share 4 of at most 5.
    while (shared < limit && a.CharAt(shared) == b.CharAt(shared)) {
        ++shared;
    }
    return shared;
}

CDynString StoredEntryKey(const CDynString& key) {
    // Cutting comes first, so a blank in 40th place is trimmed too.
    CDynString stored = key.Mid(0, kEntryKeyLength);
    stored.TrimRight(' ');
    stored.TrimLeft(' ');
    return stored;
}
