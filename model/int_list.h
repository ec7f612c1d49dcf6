#pragma once

#include <cstdint>

#include "rulelang/vocabulary/attr_list.h"

// The shared 0 that CIntList reads out of range answer.
const std::int32_t& EmptyIntListValue();

// A growable list of signed 32-bit values: a dictionary entry's number list.
// Growth, failure and copying follow the rules of CTaggedTextList: index + 5
// cells, status 3000 (also in the status cell) and an emptied list when the
// heap refuses, a status that is never cleared.
class CIntList : private CAttrList<std::int32_t, &EmptyIntListValue> {
    using Base = CAttrList<std::int32_t, &EmptyIntListValue>;

public:
    CIntList() = default;
    // Copies only: a list has no move, so assigning even a temporary to a
    // list that failed fails again and keeps 3000.
    CIntList(const CIntList& other) = default;
    CIntList& operator=(const CIntList& other) = default;

    using Base::GetCapacity;
    using Base::GetCount;
    using Base::GetStatus;
    using Base::SetStatusCell;

    using Base::Clear;
    // The value at `index`, or 0 when the index is not below the count.
    using Base::GetAt;
    // Makes `index` valid; the values skipped over are 0.
    using Base::Reserve;
    // Reserves `index`, stores the value and raises the count to index + 1
    // when it was lower.
    using Base::SetAt;
};
