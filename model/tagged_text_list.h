#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "rulelang/vocabulary/attr_list.h"

// One text with a number and two flag bytes: a form of a dictionary entry,
// an item of the form index's lists. Copies share the text.
struct CTaggedText {
    std::int32_t number = 0;
    std::uint8_t flag1 = 0;
    std::uint8_t flag2 = 0;
    CDynString text;
};

// The shared empty record (number 0, flags 0, empty text) that reads out of
// range answer. Callers must not change it.
const CTaggedText& EmptyTaggedText();

// A growable list of CTaggedText records: the forms of a dictionary entry
// and the lists of the dictionaries, record codecs and morphology.
//
// Growth makes the needed index valid plus 5 records of slack. When the heap
// refuses, the list stores 3000 in its status and in its status cell, and
// empties itself; it never clears its status, so while it holds 3000 every
// growth that has to reallocate answers false and the store that asked for
// it is skipped.
//
// Copying takes the other's status cell (construction only), reserves the
// other's count, copies its records, sharing their texts, and then its
// status; assignment clears the list first and keeps its own status cell. A
// list that failed before fails its first growth again and so keeps 3000.
class CTaggedTextList : private CAttrList<CTaggedText, &EmptyTaggedText> {
    using Base = CAttrList<CTaggedText, &EmptyTaggedText>;

public:
    CTaggedTextList() = default;
    // Copies only: a list has no move, so assigning even a temporary to a
    // list that failed fails again and keeps 3000.
    CTaggedTextList(const CTaggedTextList& other) = default;
    CTaggedTextList& operator=(const CTaggedTextList& other) = default;

    using Base::GetCapacity;
    using Base::GetCount;
    // 0, or 3000 after an allocation failed.
    using Base::GetStatus;
    // An outside word that also receives 3000 when an allocation fails; null
    // for none. The list does not own it.
    using Base::SetStatusCell;

    // Releases the records and the storage; count and capacity become 0.
    using Base::Clear;
    // Makes `n` a valid index: nothing when the storage holds it, otherwise
    // new storage of n + 5 empty records that takes over all the old ones.
    // False when the heap refused (the list is then empty) and when the
    // storage had to be replaced while the status was 3000.
    using Base::Reserve;
    // The record at `index`, or EmptyTaggedText() when the index is not
    // below the count.
    using Base::GetAt;
    // Reserves count + 1 and stores the record at the end.
    using Base::Append;
    // Reserves `index`, stores the record there and raises the count to
    // index + 1 when it was lower; records skipped over stay empty.
    using Base::SetAt;

    // Moves the records after `index` down one place and drops the count by
    // one. An index at or beyond the count removes the last record; an empty
    // list is left alone.
    void RemoveAt(std::uint32_t index);

    // A new list holding this list's records followed by the other's; both
    // lists are left unchanged. The new list has status 3000 and no records
    // when its storage could not be had.
    CTaggedTextList Merge(const CTaggedTextList& other) const;
};

// The shared empty list that entries without forms answer. Writing into it
// is not supported.
CTaggedTextList& SharedEmptyTaggedTextList();
