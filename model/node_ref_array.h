#pragma once

#include <cstdint>

#include "model/node_ref.h"
#include "rulelang/vocabulary/attr_list.h"

// The empty node handle that CNodeRefArray::GetAt answers out of range; it
// lives for the whole run. Callers must not change it.
const CNodeRef& EmptyNodeRefArrayElement();

// A growable array of node handles, each sharing its node: a root's
// numbered node references.
//
// Growth makes the needed index valid plus 5 elements of slack; new
// elements are empty handles. When the heap refuses, the array stores 3000
// in its status and in its error cell, and empties itself. It never clears
// its status, so while it holds 3000 every growth that has to allocate
// answers false (the block is still allocated and installed) and the store
// that asked for it is skipped.
//
// Add, the way rules register nodes, doubles the block when it is full and
// stops at kMaxCount elements: a rule program from a file that registers a
// node at every step then ends with the array full (status 3002, the
// elements kept) rather than with the memory and the time of a list grown
// element by element.
class CNodeRefArray : private CAttrList<CNodeRef, &EmptyNodeRefArrayElement> {
    using Base = CAttrList<CNodeRef, &EmptyNodeRefArrayElement>;

public:
    // The most elements Add stores.
    static constexpr std::uint32_t kMaxCount = 1U << 16;
    // The status of an array that Add found full.
    static constexpr std::int32_t kStatusFull = 3002;
    // The most elements the block of a full array holds: a growth adds up to
    // half the old block besides what was asked for, and the old block held
    // at most kMaxCount.
    static constexpr std::uint32_t kMaxCapacity = kMaxCount + kMaxCount / 2 + 5;

    CNodeRefArray() = default;
    CNodeRefArray(const CNodeRefArray&) = delete;
    CNodeRefArray& operator=(const CNodeRefArray&) = delete;

    using Base::GetCapacity;
    using Base::GetCount;
    // 0; 3000 after an allocation failed; 3002 once Add found the array
    // full.
    using Base::GetStatus;
    using Base::SetStatus;
    // An outside word that also receives 3000 when an allocation fails; null
    // for none. The array does not own it.
    void SetErrorCell(std::int32_t* cell) { Base::SetStatusCell(cell); }

    // Releases every element and the block; count and capacity 0.
    using Base::Clear;
    // The element at `index`, or EmptyNodeRefArrayElement() when the index
    // is not below the count.
    using Base::GetAt;
    // Reserves `index`, stores the handle there (sharing its node) and
    // raises the count to index + 1 when it was lower; stores nothing when
    // the growth fails.
    using Base::SetAt;

    // Makes `index` a valid element: nothing when the block holds it,
    // otherwise a new block of index + 5 elements that takes over the old
    // ones. True when the status is 0.
    bool Grow(std::uint32_t index) { return Base::Reserve(index); }
    // Stores the handle (sharing its node) at the end, first growing the
    // block to twice the count when it has no cell beyond the new element
    // (a first block of 6 elements, then 15, and at least twice the count
    // from then on); false, storing
    // nothing, when that growth answers false, and when the array already
    // holds kMaxCount elements (the status then becomes 3002).
    bool Add(const CNodeRef& node);
    // Makes the array exactly `n` elements long (count and capacity n): the
    // first old elements that fit, then empty handles; 0 frees the block.
    // True when the status is 0; when the heap refuses: status 3000, the
    // array emptied, false.
    bool Reserve(std::uint32_t n) { return Base::Allocate(n); }
};
