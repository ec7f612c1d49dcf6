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
//
// A look-up touches little memory: a node is its slot and its link side by
// side, and a slot keeps its key's full ELF hash next to the key and the
// value, so that a key's characters are read only when its hash is the one
// looked for. The other keys of a chain and absent keys cost no string access.
class CStringHashTable::Body {
public:
    // The bucket heads are made with the first key: many tables stay empty.
    explicit Body(std::uint32_t bucketCount) : bucket_count_(bucketCount) {}

    std::uint32_t refs = 0;

    std::int32_t Status() const {
        return slots_.GetStatus() != 0 || nodes_.GetStatus() != 0 ? kStatusOutOfMemory : 0;
    }

    std::uint32_t Hash(const CDynString& key) const { return BucketOf(ElfHash(key)); }

    void Clear() {
        slots_.RemoveAll();
        nodes_.RemoveAll();
        free_node_head_ = kNone;
        free_slot_head_ = kNone;
        // A fresh block holds 0 in every cell: all buckets empty.
        nodes_.SetAtGrow(bucket_count_ - 1, Node());
    }

    std::uint16_t Find(const CDynString& key) const {
        std::uint32_t previous;
        const std::uint32_t node = Locate(key, ElfHash(key), previous);
        return node == kNone ? kNone : slots_.ElementAt(NodeAt(node).slot).value;
    }

    bool Insert(const CDynString& key, std::uint16_t value) {
        const std::uint32_t hash = ElfHash(key);
        std::uint32_t last;
        if (Locate(key, hash, last) != kNone) {
            return true;
        }
        if (nodes_.GetCount() == 0) {
            Clear();
        }

        const bool reuseSlot = free_slot_head_ != kNone;
        const std::uint32_t slot = reuseSlot ? free_slot_head_ : slots_.GetCount();
        if (slot >= kMaxKeys) {
            return false;
        }
        std::uint32_t node = BucketOf(hash);
        const bool reuseNode = last != kNone && free_node_head_ != kNone;
        if (last != kNone) {
            // Overflow nodes never take a bucket head's number, even when
            // the node array lost its cells to a failed allocation.
            node = reuseNode ? free_node_head_ : std::max(nodes_.GetCount(), bucket_count_);
            if (node >= kNone) {
                return false;
            }
        }
        if (!Reserve(slot, node)) {
            return false;
        }

        if (reuseSlot) {
            free_slot_head_ = slots_.ElementAt(slot).value;
        }
        if (reuseNode) {
            free_node_head_ = NodeAt(node).link;
        }
        slots_.SetAtGrow(slot, Slot{key, hash, value});
        nodes_.SetAtGrow(node, Node{static_cast<std::uint16_t>(slot), kNone});
        if (last != kNone) {
            SetLink(last, node);
        }
        return true;
    }

    bool Remove(const CDynString& key) {
        std::uint32_t previous;
        const std::uint32_t x = Locate(key, ElfHash(key), previous);
        if (x == kNone) {
            return false;
        }

        const std::uint32_t slot = NodeAt(x).slot;
        slots_.SetAtGrow(slot, Slot{CDynString(), 0, static_cast<std::uint16_t>(free_slot_head_)});
        free_slot_head_ = slot;

        const std::uint32_t y = NodeAt(x).link;
        if (y == kNone) {
            nodes_.SetAtGrow(x, Node());
            if (previous != kNone) {
                SetLink(previous, kNone);
            }
            FreeNode(x);
        } else {
            nodes_.SetAtGrow(x, NodeAt(y));
            nodes_.SetAtGrow(y, Node());
            FreeNode(y);
        }
        return true;
    }

private:
    // A used slot's key, the key's full ELF hash and its value; a free
    // slot's value is the next free slot.
    struct Slot {
        CDynString key;
        std::uint32_t hash = 0;
        std::uint16_t value = 0;
    };

    // A link of 0 in a bucket head marks an empty bucket.
    struct Node {
        std::uint16_t slot = 0;
        std::uint16_t link = 0;
    };

    // The node holding `key`, whose ELF hash is `hash`, or kNone. `previous`
    // is set to the node before the one found (kNone for a bucket head) or,
    // when the key is absent, to the last node of its chain (kNone for an
    // empty bucket).
    std::uint32_t Locate(const CDynString& key, std::uint32_t hash, std::uint32_t& previous) const {
        previous = kNone;
        const std::uint32_t b = BucketOf(hash);
        if (NodeAt(b).link == 0) {
            return kNone;
        }
        for (std::uint32_t node = b; node != kNone; node = NodeAt(node).link) {
            const Slot& slot = slots_.ElementAt(NodeAt(node).slot);
            if (slot.hash == hash && slot.key == key) {
                return node;
            }
            previous = node;
        }
        return kNone;
    }

    std::uint32_t BucketOf(std::uint32_t hash) const { return hash % bucket_count_; }

    const Node& NodeAt(std::uint32_t node) const { return nodes_.ElementAt(node); }

    void SetLink(std::uint32_t node, std::uint32_t link) {
        Node cell = NodeAt(node);
        cell.link = static_cast<std::uint16_t>(link);
        nodes_.SetAtGrow(node, cell);
    }

    // Puts an overflow node on the free list; bucket heads stay where they are.
    void FreeNode(std::uint32_t node) {
        if (node >= bucket_count_) {
            SetLink(node, free_node_head_);
            free_node_head_ = node;
        }
    }

    // Grows every array to the cells an insert writes, before it writes any,
    // so that a refused growth leaves no half-made chain. When a refusal cost
    // an array its cells, the other arrays would point into nothing: the
    // table is emptied instead.
    bool Reserve(std::uint32_t slot, std::uint32_t node) {
        const std::uint32_t slotCount = slots_.GetCount();
        const std::uint32_t nodeCount = nodes_.GetCount();
        if (GrowFor(slots_, slot) && GrowFor(nodes_, node)) {
            return true;
        }
        if (slots_.GetCount() < slotCount || nodes_.GetCount() < nodeCount) {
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
    CDynArray<Slot> slots_;
    CDynArray<Node> nodes_;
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
