#pragma once

#include <array>
#include <cstdint>

#include "core/bit_set.h"
#include "model/attr_value_map.h"
#include "model/node_ref.h"
#include "rulelang/vocabulary/attr_value.h"

// What a group node holds besides its children: up to eight referents, the
// nodes that carry the group's grammatical properties (slot 0 the primary
// one, the head word), and the group's own attribute values for each side,
// with a mark per attribute saying that the group holds its own value.
//
// Slots below the count are in use and may be empty (the primary slot is
// emptied, never removed); slots from the count on are empty. The count
// never exceeds kMaxReferents: whatever asks for more is refused.
class CGroupRefs {
public:
    static constexpr std::uint32_t kMaxReferents = 8;

    // Count 1, every slot empty, no own values.
    CGroupRefs();

    std::uint32_t GetCount() const { return count_; }
    // Sets the count of slots in use; slots from the new count on are
    // emptied. A count above kMaxReferents is refused: false, nothing
    // changes.
    bool SetCount(std::uint32_t count);
    // The referent in `slot`; an empty handle from kMaxReferents on. The
    // result is a reference that stays valid while the group lives.
    const CNodeRef& GetAt(std::uint32_t slot) const;
    // Stores `node` in `slot`, which must be below the count; false and
    // nothing stored otherwise.
    bool SetAt(std::uint32_t slot, const CNodeRef& node);

    // Slot 0 := `node`; the count becomes 1 when it was 0.
    void SetPrimary(const CNodeRef& node);
    // Appends a non-empty `node` while fewer than kMaxReferents slots are in
    // use; an empty node or a ninth referent is ignored (false).
    bool Add(const CNodeRef& node);
    // Removes every occurrence of `node`: slot 0 is emptied and keeps its
    // place, a later slot is closed up (the following slots move down one
    // place and the count falls by one). Nothing for an empty node.
    void Remove(const CNodeRef& node);

    // The own value of `attribute` on the side (the target side when
    // `target`), and whether the group holds one; storing sets the mark.
    // Attributes outside 0 to 66 are never marked and store nothing.
    bool IsMarked(bool target, std::int32_t attribute) const;
    CAttrValue GetOwn(bool target, std::int32_t attribute) const;
    void SetOwn(bool target, std::int32_t attribute, const CAttrValue& value);
    const CAttrValueMap& GetCells(bool target) const { return target ? target_ : source_; }
    const CBitSet& GetMarks(bool target) const { return target ? target_marks_ : source_marks_; }

private:
    friend class CBinArchive;

    // A word of no meaning here; the binary archive stores it.
    std::int32_t reserved_word_ = 0;
    std::array<CNodeRef, kMaxReferents> referents_;
    std::uint32_t count_ = 1;
    CAttrValueMap source_;
    CBitSet source_marks_;
    CAttrValueMap target_;
    CBitSet target_marks_;
};
