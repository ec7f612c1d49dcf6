#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "rulelang/vocabulary/attr_list.h"

// The pair (0, 0) that CIntPairArray::GetAt answers out of range.
const CIntPair& ZeroIntPair();

// A growable list of pairs of signed 32-bit values: the reading groups of an
// analysed word. New pairs are (0, 0). Growth and failure follow
// CEntryRefArray: index + 5 pairs of slack, and when the heap refuses,
// status 3000 (also in the status cell), the list emptied, a status that is
// never cleared.
class CIntPairArray : private CAttrList<CIntPair, &ZeroIntPair> {
    using Base = CAttrList<CIntPair, &ZeroIntPair>;

public:
    CIntPairArray() = default;
    CIntPairArray(const CIntPairArray& other) = default;
    CIntPairArray& operator=(const CIntPairArray& other) = default;

    using Base::GetCapacity;
    using Base::GetCount;
    using Base::GetStatus;
    using Base::SetStatusCell;

    using Base::Clear;
    // The pair at `index`, or ZeroIntPair() when the index is not below the
    // count.
    using Base::GetAt;
    using Base::Reserve;

    // Reserves count + 1 and stores the pair at the end.
    void Append(std::int32_t first, std::int32_t second) { Base::Append(CIntPair{first, second}); }
    // Reserves `index`, stores the pair there and raises the count to
    // index + 1 when it was lower; pairs skipped over are (0, 0).
    void SetAt(std::uint32_t index, std::int32_t first, std::int32_t second) {
        Base::SetAt(index, CIntPair{first, second});
    }
};
