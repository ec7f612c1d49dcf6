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
class CNodeRefArray : private CAttrList<CNodeRef, &EmptyNodeRefArrayElement> {
    using Base = CAttrList<CNodeRef, &EmptyNodeRefArrayElement>;

public:
    CNodeRefArray() = default;
    CNodeRefArray(const CNodeRefArray&) = delete;
    CNodeRefArray& operator=(const CNodeRefArray&) = delete;

    using Base::GetCapacity;
    using Base::GetCount;
    // 0, or 3000 after an allocation failed.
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
    // Grows to count + 1 and stores the handle (sharing its node) at the
    // end; false, storing nothing, when Grow answers false.
    bool Add(const CNodeRef& node);
    // Makes the array exactly `n` elements long (count and capacity n): the
    // first old elements that fit, then empty handles; 0 frees the block.
    // True when the status is 0; when the heap refuses: status 3000, the
    // array emptied, false.
    bool Reserve(std::uint32_t n) { return Base::Allocate(n); }
};
