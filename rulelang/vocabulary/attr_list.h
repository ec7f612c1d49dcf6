#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "core/heap_seam.h"

// The growable storage under the attribute value and specification lists.
//
// Growth makes the needed index valid plus 5 cells of slack. Cells between
// the count and the capacity always hold empty elements (T()). The order of
// the elements is the order in which they were stored; duplicates are kept.
//
// Memory exhaustion never throws. When the heap refuses a block, the list
// stores kStatusOutOfMemory (3000) in its status and in the outside status
// cell when one is attached, and empties itself. The status is never set
// back to 0: while it holds 3000, a growth that has to allocate still does
// so but answers false, and the store that asked for it is skipped; a
// growth that fits answers true.
//
// `Empty` gives the process-wide element that reads out of range return.
template <typename T, const T& (*Empty)()> class CAttrList {
public:
    static constexpr std::uint32_t kSlack = 5;

    CAttrList() = default;
    // Copies the other's status cell, then copies as operator= does.
    CAttrList(const CAttrList& other) : status_cell_(other.status_cell_) { CopyFrom(other); }
    // Takes over the other's elements, status and status cell; the other is
    // left empty with status 0.
    CAttrList(CAttrList&& other) noexcept
        : items_(std::exchange(other.items_, nullptr)), count_(std::exchange(other.count_, 0)),
          capacity_(std::exchange(other.capacity_, 0)), status_(std::exchange(other.status_, 0)),
          status_cell_(std::exchange(other.status_cell_, nullptr)) {}
    // Clears the list, reserves room for the other's count, then copies the
    // elements and the status. The status cell stays. When the room cannot
    // be had, the list stays empty and keeps its own status. Assigning a list
    // to itself changes nothing.
    CAttrList& operator=(const CAttrList& other) {
        if (this != &other) {
            Clear();
            CopyFrom(other);
        }
        return *this;
    }
    // Takes over the other's elements and status; the status cell stays.
    CAttrList& operator=(CAttrList&& other) noexcept {
        if (this != &other) {
            Clear();
            items_ = std::exchange(other.items_, nullptr);
            count_ = std::exchange(other.count_, 0);
            capacity_ = std::exchange(other.capacity_, 0);
            status_ = std::exchange(other.status_, 0);
        }
        return *this;
    }
    ~CAttrList() { Clear(); }

    // 0, or 3000 after an allocation failed.
    std::int32_t GetStatus() const { return status_; }
    // An outside status word that also receives 3000 when an allocation
    // fails; null for none. The list does not own it.
    void SetStatusCell(std::int32_t* cell) { status_cell_ = cell; }

    std::uint32_t GetCount() const { return count_; }
    std::uint32_t GetCapacity() const { return capacity_; }

    // The element at `index`, or the shared empty element when the index is
    // not below the count.
    const T& GetAt(std::uint32_t index) const { return index < count_ ? items_[index] : Empty(); }

    // Releases the elements; count and capacity become 0. The status is kept.
    void Clear() {
        if (items_ != nullptr) {
            std::destroy_n(items_, capacity_);
            HeapFree(items_);
        }
        items_ = nullptr;
        count_ = 0;
        capacity_ = 0;
    }

    // Makes `n` a valid index. True at once when the list has a block and n
    // is below its capacity; otherwise the block is replaced by one of n + 5
    // cells holding the elements, and the result is true when the status is
    // 0. False when the heap refused (the list is then empty).
    bool Reserve(std::uint32_t n) {
        if (items_ != nullptr && n < capacity_) {
            return true;
        }
        if (n > UINT32_MAX - kSlack) {
            // A block that large cannot be counted: it fails like a refused one.
            return Fail();
        }
        return Reallocate(n + kSlack, count_) && status_ == 0;
    }

    // Resizes the list to exactly n cells, keeping the first elements that
    // fit; count and capacity both become n (0 leaves the list without a
    // block). True when the status is 0.
    bool Allocate(std::uint32_t n) {
        if (n == 0) {
            Clear();
            return status_ == 0;
        }
        if (!Reallocate(n, std::min(count_, n))) {
            return false;
        }
        count_ = n;
        return status_ == 0;
    }

    // Reserves count + 1 and stores at the end; stores nothing when Reserve
    // answers false.
    void Append(T element) {
        if (Reserve(count_ + 1)) {
            items_[count_++] = std::move(element);
        }
    }

    // Reserves `index`, stores there and raises the count to index + 1 when
    // it was lower (cells skipped over hold empty elements); stores nothing
    // when Reserve answers false.
    void SetAt(std::uint32_t index, T element) {
        if (!Reserve(index)) {
            return;
        }
        items_[index] = std::move(element);
        if (index >= count_) {
            count_ = index + 1;
        }
    }

    // Moves the elements after `index` down by one and drops the count by
    // one; the vacated cell is emptied. An index not below the count changes
    // nothing.
    void RemoveAt(std::uint32_t index) {
        if (index >= count_) {
            return;
        }
        for (std::uint32_t i = index; i + 1 < count_; ++i) {
            items_[i] = std::move(items_[i + 1]);
        }
        --count_;
        items_[count_] = T();
    }

protected:
    // REQUIRES: index below the count.
    T& ItemAt(std::uint32_t index) { return items_[index]; }

private:
    void CopyFrom(const CAttrList& other) {
        if (!Reserve(other.count_)) {
            return;
        }
        for (std::uint32_t i = 0; i < other.count_; ++i) {
            items_[i] = other.items_[i];
        }
        count_ = other.count_;
        status_ = other.status_;
    }

    // Replaces the block by one of `capacity` empty cells into which the
    // first `keep` elements move; the count is kept. Fail when the heap
    // refuses.
    bool Reallocate(std::uint32_t capacity, std::uint32_t keep) {
        void* raw = HeapAllocate(sizeof(T) * std::size_t{capacity});
        if (raw == nullptr) {
            return Fail();
        }
        T* block = static_cast<T*>(raw);
        std::uninitialized_value_construct_n(block, capacity);
        for (std::uint32_t i = 0; i < keep; ++i) {
            block[i] = std::move(items_[i]);
        }
        const std::uint32_t count = count_;
        Clear();
        items_ = block;
        capacity_ = capacity;
        count_ = count;
        return true;
    }

    // Status 3000, the status cell too, the list emptied; false.
    bool Fail() {
        status_ = kStatusOutOfMemory;
        if (status_cell_ != nullptr) {
            *status_cell_ = kStatusOutOfMemory;
        }
        Clear();
        return false;
    }

    T* items_ = nullptr;
    std::uint32_t count_ = 0;
    std::uint32_t capacity_ = 0;
    std::int32_t status_ = 0;
    std::int32_t* status_cell_ = nullptr;
};
