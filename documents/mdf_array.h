#pragma once

#include <cstdint>
#include <new>
#include <utility>

#include "core/heap_seam.h"

// The growable array under the MDF collections (code arguments, code lists,
// the style table). Its memory comes from the general heap
// (core/heap_seam.h), so a refusal shows as a false answer and the owner
// sets its status; nothing throws. Items must not throw when made or moved.
template <typename T> class CMdfArray {
public:
    CMdfArray() = default;
    CMdfArray(const CMdfArray&) = delete;
    CMdfArray& operator=(const CMdfArray&) = delete;
    ~CMdfArray() { Free(); }

    std::uint32_t GetCount() const { return count_; }
    std::uint32_t GetCapacity() const { return capacity_; }
    T& operator[](std::uint32_t index) { return items_[index]; }
    const T& operator[](std::uint32_t index) const { return items_[index]; }

    // Moves the items into a new block of `capacity` items (not below the
    // count). False, and nothing changes, when the heap refuses.
    bool Reserve(std::uint32_t capacity) {
        if (capacity < count_) {
            capacity = count_;
        }
        T* fresh = static_cast<T*>(HeapAllocate(sizeof(T) * (capacity == 0 ? 1 : capacity)));
        if (fresh == nullptr) {
            return false;
        }
        for (std::uint32_t i = 0; i < count_; ++i) {
            new (&fresh[i]) T(std::move(items_[i]));
            items_[i].~T();
        }
        HeapFree(items_);
        items_ = fresh;
        capacity_ = capacity;
        return true;
    }

    // Sets the count, making default items or destroying the last ones. The
    // capacity must suffice; false otherwise.
    bool Resize(std::uint32_t count) {
        if (count > capacity_) {
            return false;
        }
        for (std::uint32_t i = count_; i < count; ++i) {
            new (&items_[i]) T();
        }
        for (std::uint32_t i = count; i < count_; ++i) {
            items_[i].~T();
        }
        count_ = count;
        return true;
    }

    // Removes item `index`; the items after it move down.
    void RemoveAt(std::uint32_t index) {
        if (index >= count_) {
            return;
        }
        for (std::uint32_t i = index; i + 1 < count_; ++i) {
            items_[i] = std::move(items_[i + 1]);
        }
        items_[--count_].~T();
    }

    // Copies the other array's items into a fresh block of the same
    // capacity. False, with the array empty, when the heap refuses.
    bool CopyFrom(const CMdfArray& other) {
        Free();
        if (other.count_ == 0) {
            return true;
        }
        if (!Reserve(other.capacity_)) {
            return false;
        }
        for (std::uint32_t i = 0; i < other.count_; ++i) {
            new (&items_[i]) T(other.items_[i]);
        }
        count_ = other.count_;
        return true;
    }

    // Destroys the items and gives the block back.
    void Free() {
        Resize(0);
        HeapFree(items_);
        items_ = nullptr;
        capacity_ = 0;
    }

private:
    T* items_ = nullptr;
    std::uint32_t count_ = 0;
    std::uint32_t capacity_ = 0;
};
