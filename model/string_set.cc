/*
 * Keeps three structures in step: the hash table maps a string to its slot number, the slot list
 * holds the strings in order, and the free list works as a stack of emptied slots. Add and Remove
 * update them in an order that lets a failed step leave the others matching.
 */
#include "model/string_set.h"

#include "core/heap_seam.h"
#include "core/language_table.h"

namespace {

constexpr char kSeparator = '|';
constexpr char kBlank = ' ';

} // namespace

CStringSet::CStringSet(std::int32_t language)
    : language_(language), table_(CStringHashTable::kDefaultBucketCount) {
    status_ = table_.GetStatus();
}

bool CStringSet::Contains(const CDynString& text) const {
    return table_.ContainsString(text);
}

// The slot number is the key's value in the table, so that Remove finds the
// slot to empty.
void CStringSet::Add(const CDynString& text) {
    if (!table_.HasBody() || Contains(text)) {
        return;
    }
    const std::uint32_t freeCount = free_slots_.GetCount();
    // After adding a, b and c and removing b, slot 1 is free; adding d puts it there, and the list
    // reads a, d, c.
    const std::uint32_t slot =
        freeCount != 0 ? free_slots_.GetAt(freeCount - 1) : slots_.GetCount();
    if (!table_.AddKey(text, static_cast<std::uint16_t>(slot))) {
        // A full table refuses without a status of its own.
        if (table_.GetStatus() != 0) {
            status_ = table_.GetStatus();
        }
        return;
    }
    if (!slots_.SetAtGrow(slot, text)) {
        // Takes the key back out, since its slot did not receive the string.
        table_.RemoveKey(text);
        status_ = kStatusOutOfMemory;
        return;
    }
    // The free slot is given up only now, so a failure above leaves it available.
    if (freeCount != 0) {
        free_slots_.RemoveAt(freeCount - 1);
    }
}

void CStringSet::Remove(const CDynString& text) {
    const std::uint16_t slot = table_.Find(text);
    if (slot == CStringHashTable::kNone) {
        return;
    }
    // Noting the free slot comes first because it can fail; the string then simply stays in the
    // set.
    if (!free_slots_.Add(slot)) {
        status_ = kStatusOutOfMemory;
        return;
    }
    table_.RemoveKey(text);
    slots_.SetAtGrow(slot, CDynString());
}

void CStringSet::Clear() {
    if (!table_.HasBody()) {
        return;
    }
    table_.Clear();
    slots_.RemoveAll();
    free_slots_.RemoveAll();
}

void CStringSet::AddList(const CDynString& text) {
    const std::uint32_t length = text.GetLength();
    std::uint32_t start = 0;
    while (start < length) {
        std::uint32_t end = start;
        while (end < length && text.CharAt(end) != kSeparator) {
            ++end;
        }
        CDynString item = text.Mid(start, end - start);
        item.TrimRight(kBlank);
        item.TrimLeft(kBlank);
        // An empty item would look like a free slot in the list. The text "a | |b" adds just a and
        // b.
        if (item.GetLength() != 0) {
            Add(item);
        }
        start = end + 1;
    }
}

void CStringSet::GetItems(CDynStringArray& items) const {
    items = slots_;
}

CDynString CStringSet::Join() const {
    CDynString joined;
    for (std::uint32_t i = 0; i < slots_.GetCount(); ++i) {
        // The separator depends on the position, not on the content: slots a, empty, c give
        // "a||c", which AddList reads back as a and c.
        if (i > 0) {
            joined.AppendChar(kSeparator);
        }
        joined.Append(slots_.GetAt(i));
    }
    return joined;
}

CStringSet& GlobalStringSet() {
    static CStringSet set(kLangDefault);
    return set;
}
