/*
 * Orders headword spellings and picks the neighbour of a given spelling among a word's entries.
 * NearestRoot filters the roots by key first and by CompareRoots second, then keeps the closest
 * survivor in a single pass. CompareRoots works on copies in which each ß is doubled, so neither
 * argument changes.
 */
#include "dictionary/root_order.h"

#include <cstring>

#include "dictionary/entry_key.h"

namespace {

constexpr char kSharpS = '\xDF';

// Every ß followed by a second one.
CDynString DoubledSharpS(const CDynString& text) {
    // "Straße" becomes "Straßße"; all other characters are copied once.
    CDynString doubled;
    for (std::uint32_t i = 0; i < text.GetLength(); ++i) {
        doubled.AppendChar(text.CharAt(i));
        if (text.CharAt(i) == kSharpS) {
            doubled.AppendChar(kSharpS);
        }
    }
    return doubled;
}

} // namespace

int CompareRoots(const CDynString& a, const CDynString& b) {
    // Identical texts return before the two doubled copies are built.
    if (a == b) {
        return 0;
    }
    switch (DoubledSharpS(a).Compare(DoubledSharpS(b), CDynString::kExact)) {
    case CDynString::kSortsBefore:
        return -1;
    case CDynString::kSortsAfter:
        return 1;
    default:
        return 0;
    }
}

CDynString NearestRoot(const CWordRef& word, const CDynString& text, const CDynString& key,
                       std::int32_t language, bool forward) {
    CDynString chosen;
    for (std::uint8_t i = 0; i < word.GetEntryCount(); ++i) {
        const CDynString root = word.GetEntryRoot(i);
        // Keys hold no zero byte; strcmp orders them as unsigned bytes.
        const int byKey = std::strcmp(MakeEntryKey(root, language).GetStr(), key.GetStr());
        // The texts decide only between roots of the same key.
        const int order = byKey != 0 ? byKey : CompareRoots(root, text);
        // Drops roots on the wrong side and the current spelling itself (order 0), so a step never
        // lands where it started.
        if (forward ? order <= 0 : order >= 0) {
            continue;
        }
        // An empty `chosen` means no candidate yet. The strict comparison leaves the earlier entry
        // in place when two roots tie.
        if (chosen.GetLength() == 0 ||
            (forward ? CompareRoots(root, chosen) < 0 : CompareRoots(root, chosen) > 0)) {
            chosen = root;
        }
    }
    return chosen;
}
