#pragma once

#include <cstdint>

#include "model/simple_word_ref.h"
#include "rulelang/vocabulary/attr_list.h"

// The empty word handle that CWordRefArray::GetAt answers out of range.
// Callers must not change it.
const CSimpleWordRef& EmptyWordArrayElement();

// The result words of a dictionary: a growable list of word handles held by
// value, each sharing its word's body. New elements are empty handles.
// Growth and failure follow CEntryRefArray: index + 5 elements of slack, and
// when the heap refuses, status 3000 (also in the status cell), the list
// emptied, a status that is never cleared.
class CWordRefArray : private CAttrList<CSimpleWordRef, &EmptyWordArrayElement> {
    using Base = CAttrList<CSimpleWordRef, &EmptyWordArrayElement>;

public:
    CWordRefArray() = default;
    CWordRefArray(const CWordRefArray& other) = default;
    CWordRefArray& operator=(const CWordRefArray& other) = default;

    using Base::GetCapacity;
    using Base::GetCount;
    using Base::GetStatus;
    using Base::SetStatusCell;

    // Releases every element's body and the storage.
    using Base::Clear;
    // Reserves count + 1 and stores a handle sharing the word's body at the
    // end.
    using Base::Append;
    // The element at `index`, or EmptyWordArrayElement() when the index is
    // not below the count.
    using Base::GetAt;
    using Base::Reserve;
};
