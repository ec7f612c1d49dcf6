#pragma once

#include <cstdint>
#include <memory>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "core/string_hash_table.h"

// An object that a CStringLruCache can hold.
class CCachedObject {
public:
    virtual ~CCachedObject() = default;
    // A newly allocated copy of the object, of its own dynamic type.
    virtual std::unique_ptr<CCachedObject> Clone() const = 0;
};

// Keeps up to a fixed number of objects under string keys and forgets the
// least recently used one when a new key finds it full. The cache holds
// private copies: it clones what it is given and hands out clones.
//
// Slots are numbered from 0 in the order they are first used; from the
// oldest to the newest they form a list linked both ways. Memory exhaustion
// shows only in the results of Insert.
class CStringLruCache {
public:
    static constexpr std::uint32_t kNone = CStringHashTable::kNone;

    // `capacity` slots; slot numbers are 16-bit, so at most
    // CStringHashTable::kMaxKeys. A cache of capacity 0 holds nothing.
    explicit CStringLruCache(std::uint32_t capacity);
    CStringLruCache(const CStringLruCache&) = delete;
    CStringLruCache& operator=(const CStringLruCache&) = delete;

    std::uint32_t GetCapacity() const { return capacity_; }

    // On a hit, `out` receives a clone of the cached object, the key becomes
    // the most recently used one and the result is true. On a miss, or when
    // the key's slot holds no object, `out` is null and the result false.
    bool Lookup(const CDynString& key, std::unique_ptr<CCachedObject>& out);

    // A new key gets a clone of `object` in the next unused slot or, when
    // every slot is in use, in the slot of the least recently used key, which
    // is forgotten; the key becomes the most recently used one. The result is
    // whether the key index took the key. For a key already cached, the
    // clone replaces its object without changing the order of use; false
    // when its slot holds no object. The caller keeps `object`.
    bool Insert(const CDynString& key, const CCachedObject& object);

    // Forgets every key and object; the next insert uses slot 0.
    void Clear();

private:
    std::uint32_t Newer(std::uint32_t slot) const { return newer_.ElementAt(slot); }
    std::uint32_t Older(std::uint32_t slot) const { return older_.ElementAt(slot); }
    // Takes the slot out of the order of use.
    void Unlink(std::uint32_t slot);
    // Puts the slot at the newest end of the order of use.
    void MakeNewest(std::uint32_t slot);
    // Sizes every slot array to the capacity, all slots unused.
    void ResetSlots();

    std::uint32_t capacity_;
    // Key to slot number.
    CStringHashTable key_index_{CStringHashTable::kDefaultBucketCount};
    std::uint32_t newest_ = kNone;
    std::uint32_t oldest_ = kNone;
    std::uint32_t used_ = 0;
    CDynUIntArray newer_;
    CDynUIntArray older_;
    CDynArray<std::unique_ptr<CCachedObject>> objects_;
    CDynStringArray keys_;
};
