#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "rulelang/vocabulary/attr_list.h"

// Two texts with a number and two flag bytes, as morphology and the
// dictionaries keep them. Copies share the texts.
struct CTaggedTextPair {
    std::int32_t number = 0;
    std::uint8_t flag1 = 0;
    std::uint8_t flag2 = 0;
    CDynString text1;
    CDynString text2;
};

// The shared empty record (number 0, flags 0, both texts empty) that reads
// out of range answer. Callers must not change it.
const CTaggedTextPair& EmptyTaggedTextPair();

// A growable list of CTaggedTextPair records, with the growth and failure
// rules of CTaggedTextList.
class CTaggedPairList : private CAttrList<CTaggedTextPair, &EmptyTaggedTextPair> {
    using Base = CAttrList<CTaggedTextPair, &EmptyTaggedTextPair>;

public:
    CTaggedPairList() = default;
    // Copies only: a list has no move, so assigning even a temporary to a
    // list that failed fails again and keeps 3000.
    CTaggedPairList(const CTaggedPairList& other) = default;
    CTaggedPairList& operator=(const CTaggedPairList& other) = default;

    using Base::GetCapacity;
    using Base::GetCount;
    using Base::GetStatus;
    using Base::SetStatusCell;

    using Base::Append;
    using Base::Clear;
    // The record at `index`, or EmptyTaggedTextPair() out of range.
    using Base::GetAt;
    using Base::Reserve;

    // As CTaggedTextList::RemoveAt: an index at or beyond the count removes
    // the last record; an empty list is left alone.
    void RemoveAt(std::uint32_t index);
};
