#include "core/string_hash_table.h"

#include <algorithm>
#include <utility>

#include "core/dyn_array.h"
#include "core/heap_seam.h"

namespace {

constexpr std::uint32_t kNone = CStringHashTable::kNone;

std::uint32_t ElfHash(const CDynString& key) {
    const char* chars = key.GetStr();
    const std::uint32_t length = key.GetLength();
    std::uint32_t h = 0;
    for (std::uint32_t i = 0; i < length; ++i) {
        // Characters above 0x7F count as negative numbers.
        const auto c = static_cast<std::uint32_t>(
            static_cast<std::int32_t>(static_cast<signed char>(chars[i])));
        h = (h << 4) + c;
        const std::uint32_t g = h & 0xF0000000u;
        if (g != 0) {
            h ^= g >> 24;
        }
        h ^= g;
    }
    return h;
}

} // namespace

// Nodes 0 to n - 1 are the bucket heads, the nodes above them overflow nodes.
// A node's link is 0 for an empty bucket, kNone for the last node of a chain,
// otherwise the next node. A removed key's node is filled from its successor,
// so a bucket head always stays the first node of its chain. Free slots are
// chained through their values, free overflow nodes through their links.
class CStringHashTable::Body {
public:
    // The bucket heads are made with the first key: many tables stay empty.
    explicit Body(std::uint32_t bucketCount) : bucket_count_(bucketCount) {}

    std::uint32_t refs = 0;

    std::int32_t Status() const {
        const bool failed = keys_.GetStatus() != 0 || values_.GetStatus() != 0 ||
                            node_slots_.GetStatus() != 0 || node_links_.GetStatus() != 0;
        return failed ? kStatusOutOfMemory : 0;
    }

    std::uint32_t Hash(const CDynString& key) const { return ElfHash(key) % bucket_count_; }

    void Clear() {
        keys_.RemoveAll();
        values_.RemoveAll();
        node_slots_.RemoveAll();
        node_links_.RemoveAll();
        free_node_head_ = kNone;
        free_slot_head_ = kNone;
        // A fresh block holds 0 in every cell: all buckets empty.
        node_slots_.SetAtGrow(bucket_count_ - 1, 0);
        node_links_.SetAtGrow(bucket_count_ - 1, 0);
    }

    std::uint16_t Find(const CDynString& key) const {
        std::uint32_t previous;
        const std::uint32_t node = Locate(key, previous);
        return node == kNone ? kNone : static_cast<std::uint16_t>(values_.ElementAt(SlotOf(node)));
    }

    bool Insert(const CDynString& key, std::uint16_t value) {
        std::uint32_t last;
        if (Locate(key, last) != kNone) {
            return true;
        }
        if (node_links_.GetCount() == 0) {
            Clear();
        }

        const bool reuseSlot = free_slot_head_ != kNone;
        const std::uint32_t slot = reuseSlot ? free_slot_head_ : keys_.GetCount();
        if (slot >= kMaxKeys) {
            return false;
        }
        std::uint32_t node = Hash(key);
        const bool reuseNode = last != kNone && free_node_head_ != kNone;
        if (last != kNone) {
            // Overflow nodes never take a bucket head's number, even when
            // the node arrays lost their cells to a failed allocation.
            node = reuseNode ? free_node_head_ : std::max(node_links_.GetCount(), bucket_count_);
            if (node >= kNone) {
                return false;
            }
        }
        if (!Reserve(slot, node)) {
            return false;
        }

        if (reuseSlot) {
            free_slot_head_ = values_.ElementAt(slot);
        }
        if (reuseNode) {
            free_node_head_ = Link(node);
        }
        keys_.SetAtGrow(slot, key);
        values_.SetAtGrow(slot, value);
        node_slots_.SetAtGrow(node, slot);
        node_links_.SetAtGrow(node, kNone);
        if (last != kNone) {
            node_links_.SetAtGrow(last, node);
        }
        return true;
    }

    bool Remove(const CDynString& key) {
        std::uint32_t previous;
        const std::uint32_t x = Locate(key, previous);
        if (x == kNone) {
            return false;
        }

        const std::uint32_t slot = SlotOf(x);
        keys_.SetAtGrow(slot, CDynString());
        values_.SetAtGrow(slot, free_slot_head_);
        free_slot_head_ = slot;

        const std::uint32_t y = Link(x);
        if (y == kNone) {
            node_links_.SetAtGrow(x, 0);
            node_slots_.SetAtGrow(x, 0);
            if (previous != kNone) {
                node_links_.SetAtGrow(previous, kNone);
            }
            FreeNode(x);
        } else {
            node_links_.SetAtGrow(x, Link(y));
            node_slots_.SetAtGrow(x, SlotOf(y));
            node_links_.SetAtGrow(y, 0);
            node_slots_.SetAtGrow(y, 0);
            FreeNode(y);
        }
        return true;
    }

private:
    // The node holding `key`, or kNone. `previous` is set to the node before
    // the one found (kNone for a bucket head) or, when the key is absent, to
    // the last node of its chain (kNone for an empty bucket).
    std::uint32_t Locate(const CDynString& key, std::uint32_t& previous) const {
        previous = kNone;
        const std::uint32_t b = Hash(key);
        if (Link(b) == 0) {
            return kNone;
        }
        for (std::uint32_t node = b; node != kNone; node = Link(node)) {
            if (KeyOf(node) == key) {
                return node;
            }
            previous = node;
        }
        return kNone;
    }

    std::uint32_t Link(std::uint32_t node) const { return node_links_.ElementAt(node); }
    std::uint32_t SlotOf(std::uint32_t node) const { return node_slots_.ElementAt(node); }
    const CDynString& KeyOf(std::uint32_t node) const { return keys_.ElementAt(SlotOf(node)); }

    // Puts an overflow node on the free list; bucket heads stay where they are.
    void FreeNode(std::uint32_t node) {
        if (node >= bucket_count_) {
            node_links_.SetAtGrow(node, free_node_head_);
            free_node_head_ = node;
        }
    }

    // Grows every array to the cells an insert writes, before it writes any,
    // so that a refused growth leaves no half-made chain. When a refusal cost
    // an array its cells, the other arrays would point into nothing: the
    // table is emptied instead.
    bool Reserve(std::uint32_t slot, std::uint32_t node) {
        const std::uint32_t counts[] = {keys_.GetCount(), values_.GetCount(),
                                        node_slots_.GetCount(), node_links_.GetCount()};
        if (GrowFor(keys_, slot) && GrowFor(values_, slot) && GrowFor(node_slots_, node) &&
            GrowFor(node_links_, node)) {
            return true;
        }
        if (keys_.GetCount() < counts[0] || values_.GetCount() < counts[1] ||
            node_slots_.GetCount() < counts[2] || node_links_.GetCount() < counts[3]) {
            Clear();
        }
        return false;
    }

    // Makes `index` valid in `array`. The arrays on their own add 5 cells at
    // a time, which would make filling a large table quadratic; doubling the
    // block keeps it linear.
    template <typename T> static bool GrowFor(CDynArray<T>& array, std::uint32_t index) {
        const std::uint32_t doubled = std::min(array.GetCapacity() * 2, kMaxKeys);
        return array.Grow(index < array.GetCapacity() ? index : std::max(index, doubled));
    }

    std::uint32_t bucket_count_;
    CDynStringArray keys_;
    // A used slot's value; a free slot's next free slot.
    CDynUIntArray values_;
    CDynUIntArray node_slots_;
    CDynUIntArray node_links_;
    std::uint32_t free_node_head_ = kNone;
    std::uint32_t free_slot_head_ = kNone;
};

CStringHashTable::CStringHashTable() = default;

CStringHashTable::CStringHashTable(std::uint32_t bucketCount) {
    if (!body_.Create(std::clamp(bucketCount, std::uint32_t{1}, kMaxKeys))) {
        status_ = kStatusOutOfMemory;
    }
}

// A handle's own status stays with the handle: copies and moves take only
// the body.
CStringHashTable::CStringHashTable(const CStringHashTable& other) : body_(other.body_) {}

CStringHashTable::CStringHashTable(CStringHashTable&& other) noexcept
    : body_(std::move(other.body_)) {}

CStringHashTable& CStringHashTable::operator=(const CStringHashTable& other) {
    body_ = other.body_;
    return *this;
}

CStringHashTable& CStringHashTable::operator=(CStringHashTable&& other) noexcept {
    body_ = std::move(other.body_);
    return *this;
}

CStringHashTable::~CStringHashTable() = default;

std::int32_t CStringHashTable::GetStatus() const {
    if (status_ != 0) {
        return status_;
    }
    return body_.Get() != nullptr ? body_.Get()->Status() : 0;
}

bool CStringHashTable::AddKey(const CDynString& key, std::uint16_t value) {
    return body_.Get() != nullptr && body_.Get()->Insert(key, value);
}

bool CStringHashTable::RemoveKey(const CDynString& key) {
    return body_.Get() != nullptr && body_.Get()->Remove(key);
}

std::uint16_t CStringHashTable::Find(const CDynString& key) const {
    return body_.Get() != nullptr ? body_.Get()->Find(key) : kNone;
}

void CStringHashTable::Clear() {
    if (body_.Get() != nullptr) {
        body_.Get()->Clear();
    }
}

std::uint32_t CStringHashTable::Hash(const CDynString& key) const {
    return body_.Get() != nullptr ? body_.Get()->Hash(key) : 0;
}

void CStringHashTable::ReleaseBody() {
    body_.Release();
}
