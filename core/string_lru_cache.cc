/*
 * Finds a key's slot number through the key index and keeps the objects, keys and order-of-use
 * links in arrays that share that number. Lookup hits and new keys move a slot to the newest end,
 * and a full cache reuses the slot at the oldest end. The index, the arrays and the two list ends
 * have to change together, so Clear empties the index and resets the rest.
 */
#include "core/string_lru_cache.h"

#include <algorithm>
#include <utility>

CStringLruCache::CStringLruCache(std::uint32_t capacity)
    : capacity_(std::min(capacity, CStringHashTable::kMaxKeys)) {
    ResetSlots();
}

bool CStringLruCache::Lookup(const CDynString& key, std::unique_ptr<CCachedObject>& out) {
    out.reset();
    const std::uint32_t slot = key_index_.Find(key);
    if (slot == kNone) {
        return false;
    }
    const std::unique_ptr<CCachedObject>& cached = objects_.ElementAt(slot);
    if (cached == nullptr) {
        return false;
    }
    out = cached->Clone();
    if (slot != newest_) {
        Unlink(slot);
        MakeNewest(slot);
    }
    return true;
}

bool CStringLruCache::Insert(const CDynString& key, const CCachedObject& object) {
    const std::uint32_t present = key_index_.Find(key);
    if (present != kNone) {
        if (objects_.ElementAt(present) == nullptr) {
            return false;
        }
        objects_.SetAtGrow(present, object.Clone());
        return true;
    }
    if (capacity_ == 0) {
        return false;
    }

    // Cloning comes before any bookkeeping, so a Clone that throws leaves the slots, links and
    // index as they were.
    std::unique_ptr<CCachedObject> clone = object.Clone();
    std::uint32_t slot;
    if (used_ < capacity_) {
        slot = used_++;
    } else {
        slot = oldest_;
        // The index entry has to go while keys_ still holds the old key, which is overwritten
        // below.
        key_index_.RemoveKey(keys_.ElementAt(slot));
        Unlink(slot);
    }
    MakeNewest(slot);
    objects_.SetAtGrow(slot, std::move(clone));
    keys_.SetAtGrow(slot, key);
    return key_index_.AddKey(key, static_cast<std::uint16_t>(slot));
}

void CStringLruCache::Clear() {
    key_index_.Clear();
    ResetSlots();
}

// With slots 0, 1, 2 from oldest to newest, unlinking 1 makes 2 the newer of 0 and 0 the older of
// 2; unlinking 0 instead moves oldest_ to 1.
void CStringLruCache::Unlink(std::uint32_t slot) {
    const std::uint32_t older = Older(slot);
    const std::uint32_t newer = Newer(slot);
    if (older != kNone) {
        newer_.SetAtGrow(older, newer);
    } else {
        oldest_ = newer;
    }
    if (newer != kNone) {
        older_.SetAtGrow(newer, older);
    } else {
        newest_ = older;
    }
    newer_.SetAtGrow(slot, kNone);
    older_.SetAtGrow(slot, kNone);
}

// The slot must already be out of the list. When the list is empty its older link is not written
// here, so it relies on the kNone left by Unlink or ResetSlots.
void CStringLruCache::MakeNewest(std::uint32_t slot) {
    if (newest_ != kNone) {
        newer_.SetAtGrow(newest_, slot);
        older_.SetAtGrow(slot, newest_);
    }
    newest_ = slot;
    newer_.SetAtGrow(slot, kNone);
    if (oldest_ == kNone) {
        oldest_ = slot;
    }
}

void CStringLruCache::ResetSlots() {
    newer_.RemoveAll();
    older_.RemoveAll();
    objects_.RemoveAll();
    keys_.RemoveAll();
    used_ = 0;
    newest_ = kNone;
    oldest_ = kNone;
    if (capacity_ == 0) {
        return;
    }
    // Growing to the last slot first makes one block of the full size.
    const std::uint32_t last = capacity_ - 1;
    objects_.SetAtGrow(last, nullptr);
    keys_.SetAtGrow(last, CDynString());
    // The test comes before the decrement, so the unsigned counter still reaches slot 0: a
    // capacity of 3 visits 2, 1, 0.
    for (std::uint32_t slot = last + 1; slot-- > 0;) {
        newer_.SetAtGrow(slot, kNone);
        older_.SetAtGrow(slot, kNone);
    }
}
