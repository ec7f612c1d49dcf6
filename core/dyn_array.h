#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <utility>

#include "core/dyn_string.h"
#include "core/heap_seam.h"

// The element that an array hands out for an index out of range: one
// process-wide value per element type, T() unless a type specialises this
// template next to its own declaration.
template <typename T> struct DynArrayDefault {
    static const T& Get() {
        static const T element{};
        return element;
    }
};

// The capacity of a new block that makes `index` valid, for a growable
// list that has `capacity` cells: `index` plus `slack`, or plus half the
// old capacity when that is more; beyond 32 bits, `index` plus `slack`.
// REQUIRES: index + slack fits in 32 bits.
constexpr std::uint32_t GrownCapacity(std::uint32_t index, std::uint32_t capacity,
                                      std::uint32_t slack) {
    const std::uint64_t grown =
        std::uint64_t{index} + (capacity / 2 > slack ? capacity / 2 : slack);
    return grown <= UINT32_MAX ? static_cast<std::uint32_t>(grown) : index + slack;
}

// The growable array that every list of the library is built on.
//
// Growth makes the needed index valid plus 5 cells of slack, or plus half
// the old capacity when that is more (GrownCapacity): an array filled with
// Add gets 6, then 11, 16, 24, 36 cells and so on, so that filling it one
// element at a time costs time in proportion to its length, however long
// it gets (the pieces of a sentence of thousands of words). Every cell of a block holds an
// element from the moment the block is made (T(), so plain values are 0);
// cells beyond the count keep whatever they held last.
//
// Memory exhaustion never throws. When the heap refuses a block, the array
// stores kStatusOutOfMemory (3000) in its status and in the owner's error cell
// when one is set, and empties itself. The array never clears its status:
// while it holds 3000, a growth that has to reallocate still does so but
// answers false, and the store that asked for it is skipped; reads, and stores
// that find room, go on working.
template <typename T> class CDynArray {
public:
    static constexpr std::uint32_t kSlack = 5;

    CDynArray() = default;
    // Takes over the other's error cell, then copies as operator= does.
    CDynArray(const CDynArray& other) : error_cell_(other.error_cell_) { *this = other; }
    // Empties the array, grows it to the other's count and copies the
    // elements and then the status. When that growth fails, the array stays
    // empty with status 3000. Assigning an array to itself changes nothing.
    CDynArray& operator=(const CDynArray& other);
    // Takes over the other's error cell, block, count and status, leaving
    // it empty with status 0.
    CDynArray(CDynArray&& other) noexcept : error_cell_(other.error_cell_) { TakeOver(other); }
    // Frees the block and takes over the other's block, count and status
    // (TakeOver); the error cell stays the array's own, as with a copy.
    CDynArray& operator=(CDynArray&& other) noexcept {
        TakeOver(other);
        return *this;
    }
    ~CDynArray() { RemoveAll(); }

    // 0, or 3000 after an allocation failure.
    std::int32_t GetStatus() const { return status_; }
    // For readers of stored arrays: the status as it was stored. The error
    // cell is not told.
    void SetStatus(std::int32_t status) { status_ = status; }
    // An owner's status word that also receives 3000 when the array fails;
    // null for none. The array does not own it.
    void SetErrorCell(std::int32_t* cell) { error_cell_ = cell; }

    std::uint32_t GetCount() const { return count_; }
    std::uint32_t GetCapacity() const { return capacity_; }

    // The element at `index`, or the shared default element when the index
    // is not below the count.
    const T& ElementAt(std::uint32_t index) const {
        return index < count_ ? items_[index] : DynArrayDefault<T>::Get();
    }
    const T& GetAt(std::uint32_t index) const { return ElementAt(index); }
    // The cells, for readers that have checked their indexes against the
    // count once; null when the array has no block.
    const T* GetData() const { return items_; }

    // Makes `index` a valid cell. Nothing happens when the block already has
    // it; otherwise the block is replaced by one of GrownCapacity(index,
    // capacity, 5) cells holding all the old cells. False when the heap refused (the array is then
    // empty) and when the block had to be replaced while the status was 3000.
    bool Grow(std::uint32_t index);

    // Destroys every element and frees the block. The status is kept.
    void RemoveAll();

    // Each of the three stores grows first and stores nothing when Grow
    // answers false; the result tells whether the value was stored.
    //
    // Grows to count + 1 and appends.
    bool Add(T value);
    // Grows to count + 1, moves the elements from `index` on up by one and
    // stores at `index`. An index beyond the count stores nothing.
    bool InsertAt(std::uint32_t index, T value);
    // Grows to `index`, stores there and raises the count to index + 1 when
    // it was lower; cells skipped over keep what they held.
    bool SetAtGrow(std::uint32_t index, T value);

    // Assigns each following element to its predecessor and drops the
    // count by one; the old last cell keeps its value. An index not below
    // the count changes nothing.
    void RemoveAt(std::uint32_t index);

    // Replaces the block by one of exactly n cells (none when n is 0),
    // keeping the old cells that fit, and sets count and capacity to n. The
    // result is as for Grow.
    bool SetSize(std::uint32_t n) requires std::same_as<T, std::int32_t> { return Resize(n); }

protected:
    // For lists built on the array that keep rules of their own for the
    // cells beyond the count, or that can be moved.

    // The cell at `index`, which may lie beyond the count.
    // REQUIRES: index below the capacity.
    T& CellAt(std::uint32_t index) { return items_[index]; }
    std::int32_t* GetErrorCell() const { return error_cell_; }
    // Frees the block and takes over the other's block, count and status;
    // the other is left empty with status 0. Neither error cell changes.
    // Taking over itself changes nothing.
    void TakeOver(CDynArray& other) noexcept;
    // SetSize for any element type.
    bool Resize(std::uint32_t n);

private:
    // Allocates a block of `capacity` cells, moves the first `keep` old cells
    // into it and frees the old block; Fail when the heap refuses.
    bool Reallocate(std::uint32_t capacity, std::uint32_t keep);
    // Grow's part that replaces the block, kept out of line so that the
    // stores that find room stay small enough to inline.
    [[gnu::noinline]] bool GrowBlock(std::uint32_t index);
    // Status 3000, the error cell too, the array emptied; false.
    bool Fail();

    T* items_ = nullptr;
    std::uint32_t count_ = 0;
    std::uint32_t capacity_ = 0;
    std::int32_t status_ = 0;
    std::int32_t* error_cell_ = nullptr;
};

using CDynUIntArray = CDynArray<std::uint32_t>;
using CDynIntArray = CDynArray<std::int32_t>;
// Pointers that the array does not own.
using CDynPtrArray = CDynArray<void*>;
// Strings are shared, so growing copies counts, not characters.
using CDynStringArray = CDynArray<CDynString>;

// A pair of signed 32-bit values; (0, 0) by default.
struct CIntPair {
    std::int32_t first = 0;
    std::int32_t second = 0;

    friend bool operator==(const CIntPair&, const CIntPair&) = default;
};

class CDynPairArray : public CDynArray<CIntPair> {
public:
    using CDynArray<CIntPair>::Add;
    using CDynArray<CIntPair>::SetAtGrow;

    bool Add(std::int32_t first, std::int32_t second) { return Add(CIntPair{first, second}); }
    bool SetAtGrow(std::uint32_t index, std::int32_t first, std::int32_t second) {
        return SetAtGrow(index, CIntPair{first, second});
    }
};

// The process-wide empty pair array: the dictionary selection handed out for
// a session that has none.
const CDynPairArray& EmptyPairArray();

template <typename T> CDynArray<T>& CDynArray<T>::operator=(const CDynArray& other) {
    if (this == &other) {
        return *this;
    }
    RemoveAll();
    if (!Grow(other.count_)) {
        return *this;
    }
    for (std::uint32_t i = 0; i < other.count_; ++i) {
        items_[i] = other.items_[i];
    }
    count_ = other.count_;
    status_ = other.status_;
    return *this;
}

template <typename T> bool CDynArray<T>::Grow(std::uint32_t index) {
    if (items_ != nullptr && index < capacity_) [[likely]] {
        return true;
    }
    return GrowBlock(index);
}

template <typename T> bool CDynArray<T>::GrowBlock(std::uint32_t index) {
    if (index > UINT32_MAX - kSlack) {
        // A block that large cannot be counted: it fails like a refused one.
        return Fail();
    }
    if (!Reallocate(GrownCapacity(index, capacity_, kSlack), capacity_)) {
        return false;
    }
    return status_ == 0;
}

template <typename T> void CDynArray<T>::RemoveAll() {
    if (items_ != nullptr) {
        std::destroy_n(items_, capacity_);
        HeapFree(items_);
    }
    items_ = nullptr;
    count_ = 0;
    capacity_ = 0;
}

template <typename T> [[gnu::always_inline]] inline bool CDynArray<T>::Add(T value) {
    if (!Grow(count_ + 1)) {
        return false;
    }
    items_[count_++] = std::move(value);
    return true;
}

template <typename T> bool CDynArray<T>::InsertAt(std::uint32_t index, T value) {
    if (index > count_ || !Grow(count_ + 1)) {
        return false;
    }
    for (std::uint32_t i = count_; i > index; --i) {
        items_[i] = std::move(items_[i - 1]);
    }
    items_[index] = std::move(value);
    ++count_;
    return true;
}

template <typename T> bool CDynArray<T>::SetAtGrow(std::uint32_t index, T value) {
    if (!Grow(index)) {
        return false;
    }
    items_[index] = std::move(value);
    if (count_ <= index) {
        count_ = index + 1;
    }
    return true;
}

template <typename T> void CDynArray<T>::RemoveAt(std::uint32_t index) {
    if (index >= count_) {
        return;
    }
    for (std::uint32_t i = index; i + 1 < count_; ++i) {
        items_[i] = items_[i + 1];
    }
    --count_;
}

template <typename T> void CDynArray<T>::TakeOver(CDynArray& other) noexcept {
    if (this == &other) {
        return;
    }
    RemoveAll();
    items_ = std::exchange(other.items_, nullptr);
    count_ = std::exchange(other.count_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    status_ = std::exchange(other.status_, 0);
}

template <typename T> bool CDynArray<T>::Resize(std::uint32_t n) {
    if (n == 0) {
        RemoveAll();
        return status_ == 0;
    }
    if (!Reallocate(n, capacity_ < n ? capacity_ : n)) {
        return false;
    }
    count_ = n;
    return status_ == 0;
}

template <typename T> bool CDynArray<T>::Reallocate(std::uint32_t capacity, std::uint32_t keep) {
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
    RemoveAll();
    items_ = block;
    capacity_ = capacity;
    count_ = count;
    return true;
}

template <typename T> bool CDynArray<T>::Fail() {
    status_ = kStatusOutOfMemory;
    if (error_cell_ != nullptr) {
        *error_cell_ = kStatusOutOfMemory;
    }
    RemoveAll();
    return false;
}
