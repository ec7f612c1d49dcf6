#pragma once

#include <cstdint>

#include "model/dict_entry_ref.h"
#include "rulelang/vocabulary/attr_list.h"

// The empty entry handle that CEntryRefArray::GetAt answers out of range.
// Callers must not change it.
const CDictEntryRef& EmptyEntryArrayElement();

// The empty entry handle that words answer when they have no entry to give
// (an empty word handle's GetEntryAt, the abstract word body), and that word
// analysis and the dictionaries use for "no entry". Callers must not change
// it.
const CDictEntryRef& SharedEmptyEntryHandle();

// The readings of a word: a growable list of entry handles held by value,
// each sharing its entry's body. Storing a handle into an element shares
// the handle's body and copies its status; storing the handle whose body the
// element already shares changes no count.
//
// Growth makes the needed index valid plus 5 elements of slack; new
// elements are empty handles. When the heap refuses, the list stores 3000 in
// its status and in its status cell, and empties itself; it never clears
// its status, so while it holds 3000 every growth that has to reallocate
// answers false and the store that asked for it is skipped.
class CEntryRefArray : private CAttrList<CDictEntryRef, &EmptyEntryArrayElement> {
    using Base = CAttrList<CDictEntryRef, &EmptyEntryArrayElement>;

public:
    CEntryRefArray() = default;
    // Copies share the entry bodies; see CAttrList for the status rules.
    CEntryRefArray(const CEntryRefArray& other) = default;
    CEntryRefArray& operator=(const CEntryRefArray& other) = default;

    using Base::GetCapacity;
    using Base::GetCount;
    // 0, or 3000 after an allocation failed.
    using Base::GetStatus;
    // An outside word that also receives 3000 when an allocation fails; null
    // for none. The list does not own it.
    using Base::SetStatusCell;

    // Releases every element's body and the storage; count and capacity 0.
    using Base::Clear;
    // Makes `n` a valid index: nothing when the storage holds it, otherwise
    // new storage of n + 5 elements that takes over all the old ones. False
    // when the heap refused (the list is then empty) and while the status is
    // 3000 and the storage had to be replaced.
    using Base::Reserve;
    // The element at `index`, or EmptyEntryArrayElement() when the index is
    // not below the count.
    using Base::GetAt;
    // Reserves count + 1 and stores the handle at the end.
    using Base::Append;
    // Reserves `index`, stores the handle there and raises the count to
    // index + 1 when it was lower; elements skipped over stay empty.
    using Base::SetAt;
    // Moves the elements after `index` down one place, releases the last
    // one and drops the count by one; an index not below the count changes
    // nothing.
    using Base::RemoveAt;

    // New storage of exactly n elements holding the first elements that fit
    // (the others release their bodies); count and capacity become n, and 0
    // leaves no storage. True when the status is 0. When the heap refuses:
    // status 3000, the list emptied, false.
    bool Resize(std::uint32_t n) { return Base::Allocate(n); }

    // The element at `index`, open to changes.
    // REQUIRES: index below the count.
    CDictEntryRef& ItemAt(std::uint32_t index) { return Base::ItemAt(index); }
};
