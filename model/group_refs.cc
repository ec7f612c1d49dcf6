/*
 * Keeps the referents packed in a fixed array and the own values in one map per side, each paired
 * with a bit set of marks. SetCount, Remove and Add together keep the slots from the count on
 * empty, which lets SetCount raise the count without exposing old nodes.
 */
#include "model/group_refs.h"

#include "rulelang/vocabulary/grammar_codes.h"

CGroupRefs::CGroupRefs() : source_marks_(kNodeAttributeCount), target_marks_(kNodeAttributeCount) {}

bool CGroupRefs::SetCount(std::uint32_t count) {
    if (count > kMaxReferents) {
        return false;
    }
    for (std::uint32_t slot = count; slot < kMaxReferents; ++slot) {
        referents_[slot].Release();
    }
    count_ = count;
    return true;
}

const CNodeRef& CGroupRefs::GetAt(std::uint32_t slot) const {
    // One shared empty handle lets an out-of-range slot be answered by reference.
    static const CNodeRef kNone;
    return slot < kMaxReferents ? referents_[slot] : kNone;
}

bool CGroupRefs::SetAt(std::uint32_t slot, const CNodeRef& node) {
    if (slot >= count_) {
        return false;
    }
    referents_[slot] = node;
    return true;
}

void CGroupRefs::SetPrimary(const CNodeRef& node) {
    referents_[0] = node;
    if (count_ == 0) {
        count_ = 1;
    }
}

bool CGroupRefs::Add(const CNodeRef& node) {
    if (node.IsEmpty() || count_ >= kMaxReferents) {
        return false;
    }
    referents_[count_++] = node;
    return true;
}

void CGroupRefs::Remove(const CNodeRef& node) {
    if (node.IsEmpty()) {
        return;
    }
    std::uint32_t slot = 0;
    while (slot < count_) {
        // Removing A from {A, B, A, A} empties slot 0, passes B, then closes up slot 2. The slot
        // is not advanced after closing up, because the next A has just moved into it; the result
        // is {empty, B} with count 2.
        if (!referents_[slot].IsSame(node)) {
            ++slot;
        } else if (slot == 0) {
            referents_[0].Release();
            ++slot;
        } else {
            for (std::uint32_t next = slot + 1; next < count_; ++next) {
                referents_[next - 1] = referents_[next];
            }
            referents_[--count_].Release();
        }
    }
}

bool CGroupRefs::IsMarked(bool target, std::int32_t attribute) const {
    // The range is checked before the cast, which would turn -1 into 4294967295.
    return attribute >= 0 && attribute < kNodeAttributeCount &&
           GetMarks(target).TestBit(static_cast<std::uint32_t>(attribute)) != 0;
}

CAttrValue CGroupRefs::GetOwn(bool target, std::int32_t attribute) const {
    return GetCells(target).Get(attribute);
}

void CGroupRefs::SetOwn(bool target, std::int32_t attribute, const CAttrValue& value) {
    if (attribute < 0 || attribute >= kNodeAttributeCount) {
        return;
    }
    (target ? target_marks_ : source_marks_).SetBit(static_cast<std::uint32_t>(attribute), true);
    (target ? target_ : source_).Set(attribute, value);
}
