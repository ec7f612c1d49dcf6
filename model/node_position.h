#pragma once

#include <array>
#include <cstdint>
#include <span>

// Where a node lies relative to a node cursor's node, as the rule programs
// carry it: one 1-based ordinal per tree level, at most kMaxLevels. At level
// 0, ordinal k names the (k-1)-th next sibling of the cursor's node (1 the
// node itself); at every further level, the k-th child of the node reached
// so far. An ordinal of 0 counts as 1. No levels name the cursor's node.
class CNodePosition {
public:
    static constexpr std::uint32_t kMaxLevels = 48;

    // No levels.
    CNodePosition() = default;
    // The first ordinals of `ordinals`, at most kMaxLevels of them.
    explicit CNodePosition(std::span<const std::uint8_t> ordinals) {
        for (const std::uint8_t ordinal : ordinals) {
            if (count_ == kMaxLevels) {
                break;
            }
            ordinals_[count_++] = ordinal;
        }
    }

    std::uint32_t GetCount() const { return count_; }
    std::span<const std::uint8_t> GetOrdinals() const { return {ordinals_.data(), count_}; }
    // The ordinal of `level`; 0 at or beyond the count.
    std::uint8_t GetOrdinal(std::uint32_t level) const {
        return level < count_ ? ordinals_[level] : 0;
    }

private:
    std::array<std::uint8_t, kMaxLevels> ordinals_{};
    std::uint8_t count_ = 0;
};
