#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "rules/verb_frame_slot.h"

// The complements of a verb frame, in the order of the tree: a growable
// array of slots (core/dyn_array.h).
//
// Appending makes room for count + 1 plus 5 slots of slack when the array
// is full. When the heap refuses, the list holds 3000 in its status, frees
// every slot and is empty; the status stays, and while it does, an append
// that has to allocate still does so but stores nothing.
class CVerbFrameSlotList : private CDynArray<CVerbFrameSlot> {
    using Base = CDynArray<CVerbFrameSlot>;

public:
    CVerbFrameSlotList() = default;
    CVerbFrameSlotList(const CVerbFrameSlotList&) = delete;
    CVerbFrameSlotList& operator=(const CVerbFrameSlotList&) = delete;

    // 0, or 3000 after an allocation failed.
    using Base::GetCapacity;
    using Base::GetCount;
    using Base::GetStatus;

    // Stores a copy of the slot at the end; false, storing nothing, when
    // the list could not grow.
    bool Append(const CVerbFrameSlot& slot) { return Base::Add(slot); }
    // The slot at `index`, or a shared empty slot (code 0, kind 0, no
    // nodes) when the index is not below the count.
    const CVerbFrameSlot& GetAt(std::uint32_t index) const { return Base::GetAt(index); }
    // The slot at `index` for a change in place; null when the index is not
    // below the count.
    CVerbFrameSlot* SlotAt(std::uint32_t index) {
        return index < GetCount() ? &Base::CellAt(index) : nullptr;
    }
    // Frees every slot; count and capacity 0. The status stays.
    void Clear() { Base::RemoveAll(); }
};
