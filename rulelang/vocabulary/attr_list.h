#pragma once

#include <cstdint>
#include <utility>

#include "core/dyn_array.h"

// The growable storage under the attribute value and specification lists: a
// CDynArray with the growth and failure rules told there (index + 5 cells,
// status 3000 when the heap refuses, also stored in the outside status cell
// when one is attached, a status that is never set back to 0), under the
// names the attribute lists use. The order of the elements is the order in
// which they were stored; duplicates are kept.
//
// Unlike a plain CDynArray, cells between the count and the capacity always
// hold empty elements (T()), a list can be moved, and reads out of range
// return the process-wide element that `Empty` gives.
template <typename T, const T& (*Empty)()> class CAttrList : private CDynArray<T> {
    using Base = CDynArray<T>;

public:
    CAttrList() = default;
    // Copies the other's status cell, then copies as operator= does.
    CAttrList(const CAttrList& other) = default;
    // Takes over the other's elements, status and status cell; the other is
    // left empty with status 0 and no status cell.
    CAttrList(CAttrList&& other) noexcept {
        SetStatusCell(other.GetErrorCell());
        other.SetStatusCell(nullptr);
        Base::TakeOver(other);
    }
    // Clears the list, reserves room for the other's count, then copies the
    // elements and the status. The status cell stays. When the room cannot
    // be had, the list stays empty with status 3000. Assigning a list to
    // itself changes nothing.
    CAttrList& operator=(const CAttrList& other) = default;
    // Takes over the other's elements and status, leaving it empty with
    // status 0; both status cells stay.
    CAttrList& operator=(CAttrList&& other) noexcept {
        Base::TakeOver(other);
        return *this;
    }

    // 0, or 3000 after an allocation failed.
    using Base::GetStatus;
    // For readers of stored lists: the status as it was stored. The status
    // cell is not told.
    using Base::SetStatus;
    // An outside status word that also receives 3000 when an allocation
    // fails; null for none. The list does not own it.
    void SetStatusCell(std::int32_t* cell) { Base::SetErrorCell(cell); }

    using Base::GetCapacity;
    using Base::GetCount;

    // The element at `index`, or the shared empty element when the index is
    // not below the count.
    const T& GetAt(std::uint32_t index) const {
        return index < GetCount() ? Base::ElementAt(index) : Empty();
    }

    // Releases the elements; count and capacity become 0. The status is kept.
    void Clear() { Base::RemoveAll(); }

    // Makes `n` a valid index, as CDynArray::Grow does: false when the heap
    // refused (the list is then empty) and when the block had to be replaced
    // while the status was 3000.
    bool Reserve(std::uint32_t n) { return Base::Grow(n); }

    // Resizes the list to exactly n cells, keeping the first elements that
    // fit; count and capacity both become n (0 leaves the list without a
    // block). True when the status is 0.
    bool Allocate(std::uint32_t n) { return Base::Resize(n); }

    // Reserves count + 1 and stores at the end; stores nothing when Reserve
    // answers false.
    void Append(T element) { Base::Add(std::move(element)); }

    // Reserves `index`, stores there and raises the count to index + 1 when
    // it was lower (cells skipped over hold empty elements); stores nothing
    // when Reserve answers false.
    void SetAt(std::uint32_t index, T element) { Base::SetAtGrow(index, std::move(element)); }

    // Moves the elements after `index` down by one and drops the count by
    // one; the vacated cell is emptied. An index not below the count changes
    // nothing.
    void RemoveAt(std::uint32_t index) {
        const std::uint32_t count = GetCount();
        if (index >= count) {
            return;
        }
        for (std::uint32_t i = index; i + 1 < count; ++i) {
            Base::CellAt(i) = std::move(Base::CellAt(i + 1));
        }
        Base::CellAt(count - 1) = T();
        // With no element after it, removing the last cell only drops the
        // count.
        Base::RemoveAt(count - 1);
    }

protected:
    // REQUIRES: index below the count.
    T& ItemAt(std::uint32_t index) { return Base::CellAt(index); }
};
