#pragma once

#include <array>
#include <cstdint>

#include "model/attr_operand.h"
#include "model/trans_entry.h"

// The entries that a word node's attribute tests ask on one side, read once
// (CParseNode::ReadTestedEntries) so that many tests of the node are answered
// from one reading: IsAttr and HasAttr with a path that names the node itself
// and selects no translation. An entry is null where the candidate's side
// holds no translation entry, which no test holds.
class CTestedEntries {
public:
    // Room for the candidates of one reading; a node with more is not read.
    static constexpr std::uint32_t kRoom = 8;

    // Forgets the entries; IsAttr may not hold.
    void Clear() {
        count_ = 0;
        is_possible_ = false;
    }
    // Whether IsAttr may hold at all (the choice's status is 0 and it has a
    // candidate).
    void SetIsPossible(bool possible) { is_possible_ = possible; }
    // False when the room is full.
    bool Add(const CTransEntry* entry) {
        if (count_ == kRoom) {
            return false;
        }
        entries_[count_++] = entry;
        return true;
    }

    // The node's IsAttr: possible, and every entry holds.
    bool IsAttr(const CAttrOperand& operand) const {
        if (!is_possible_) {
            return false;
        }
        for (std::uint32_t i = 0; i < count_; ++i) {
            if (!Holds(entries_[i], operand)) {
                return false;
            }
        }
        return true;
    }
    // The node's HasAttr: some entry holds.
    bool HasAttr(const CAttrOperand& operand) const {
        for (std::uint32_t i = 0; i < count_; ++i) {
            if (Holds(entries_[i], operand)) {
                return true;
            }
        }
        return false;
    }

private:
    static bool Holds(const CTransEntry* entry, const CAttrOperand& operand) {
        return entry != nullptr && entry->TestOperand(operand);
    }

    std::array<const CTransEntry*, kRoom> entries_{};
    std::uint32_t count_ = 0;
    bool is_possible_ = false;
};
