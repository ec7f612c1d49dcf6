#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "core/shared_body.h"

// Maps CDynString keys to 16-bit values.
//
// A handle to a body that copies of the handle share: a change made through
// one copy is seen by all of them. Keys, values and chain links live in
// growable arrays indexed by slot and node numbers, and freed slots and nodes
// are recycled, so the table never allocates per key. Slot and node numbers
// and values are 16-bit with 0xffff meaning none: a table holds at most
// 0xfffe keys, and a stored value of 0xffff cannot be told from an absent key.
class CStringHashTable {
public:
    // Every user of the table builds it with this many buckets.
    static constexpr std::uint32_t kDefaultBucketCount = 4001;
    static constexpr std::uint16_t kNone = 0xffff;
    // Also the most buckets: bucket heads are nodes, numbered below 0xffff.
    static constexpr std::uint32_t kMaxKeys = 0xfffe;

    // A handle without a body: it finds nothing and adds nothing.
    CStringHashTable();
    // A handle to a new, empty body of `bucketCount` buckets (at least 1, at
    // most kMaxKeys). When the body cannot be allocated the handle
    // has none and its status is 3000.
    explicit CStringHashTable(std::uint32_t bucketCount);
    // Copies share the body.
    CStringHashTable(const CStringHashTable& other);
    CStringHashTable(CStringHashTable&& other) noexcept;
    CStringHashTable& operator=(const CStringHashTable& other);
    CStringHashTable& operator=(CStringHashTable&& other) noexcept;
    ~CStringHashTable();

    bool HasBody() const { return body_.Get() != nullptr; }
    // 0, or 3000 when the body or one of its arrays ran out of memory.
    std::int32_t GetStatus() const;

    // Adds the key with the value; a key already present keeps its old value
    // and the result is still true. False without a body, when the table
    // already holds kMaxKeys keys, or when memory ran out.
    bool AddKey(const CDynString& key, std::uint16_t value);
    // AddKey with the value 1: the table used as a set of strings.
    bool AddString(const CDynString& key) { return AddKey(key, 1); }
    // False when the key is absent or there is no body.
    bool RemoveKey(const CDynString& key);
    bool RemoveString(const CDynString& key) { return RemoveKey(key); }
    // The key's value; kNone when it is absent or there is no body.
    std::uint16_t Find(const CDynString& key) const;
    bool ContainsString(const CDynString& key) const { return Find(key) != kNone; }
    // Empties the body; its buckets stay.
    void Clear();
    // The key's bucket: the ELF hash of its characters, each taken as a
    // signed 8-bit value, modulo the bucket count. 0 without a body.
    std::uint32_t Hash(const CDynString& key) const;

    // Drops this handle's reference to the body, which is freed with the
    // last one; the handle has no body afterwards.
    void ReleaseBody();
    void Destroy() { ReleaseBody(); }

private:
    class Body;

    std::int32_t status_ = 0;
    SharedBody<Body> body_;
};
