#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "model/trans_choice_ref.h"

// A growable array of translation choices (the words of a compound
// candidate), with the growth and failure rules of CDynArray. Stored handles
// share their bodies with the ones given; an index out of range reads as the
// shared empty handle, which is never changed.
class CTransChoiceArray : public CDynArray<CTransChoiceRef> {
public:
    // The handle at `index`, open to changes; null when the index is not
    // below the count.
    CTransChoiceRef* GetChangeable(std::uint32_t index) {
        return index < GetCount() ? &CellAt(index) : nullptr;
    }
    // As CByteArray::SetSize; new cells hold empty handles.
    bool SetSize(std::uint32_t n) { return Resize(n); }
};
