#pragma once

#include <array>
#include <cstdint>

#include "core/dyn_string.h"
#include "model/node_position.h"

// A node path as an instruction carries it: up to kMaxSteps step bytes.
// The first step counts siblings from the node the instruction works on
// (1 is that node itself), every further step counts children from 1 (see
// CNodePosition, which walks it). A new path is [1], the current node.
// Paths the compiler builds have at most kMaxBuiltSteps steps; a path read
// from code may have up to kMaxSteps.
class CRulePath {
public:
    static constexpr std::uint32_t kMaxSteps = 48;
    static constexpr std::uint32_t kMaxBuiltSteps = 8;

    // [1].
    CRulePath() = default;

    std::uint32_t GetLength() const { return length_; }
    // Step `index`; 0 at or beyond the length.
    std::uint8_t GetStep(std::uint32_t index) const { return index < length_ ? steps_[index] : 0; }

    // The path becomes the `count` steps of `steps`; false, changing
    // nothing, when there are more than kMaxSteps.
    bool SetSteps(const unsigned char* steps, std::uint32_t count);

    // The same length and the same steps.
    bool Equals(const CRulePath& other) const;
    // The first step that differs among the common ones decides; when all
    // agree, this path is less or equal when the other is at least as long,
    // so a prefix sorts first.
    bool LessOrEqual(const CRulePath& other) const;
    // The mirror image: other.LessOrEqual(*this).
    bool GreaterOrEqual(const CRulePath& other) const;

    // Drops the last step while more than one is left; returns the old
    // length.
    std::uint32_t ToParent();
    // Appends `step` while the path is shorter than kMaxBuiltSteps; returns
    // the old length.
    std::uint32_t AppendStep(std::uint8_t step);
    // Adds 1 to the last step (wrapping at 256).
    void NextSibling();
    // The one-step path [step].
    void SetSingle(std::uint8_t step);

    // The steps in decimal joined by ".", as "1.2.3"; the empty text for a
    // path without steps.
    CDynString ToText() const;

    // The position the object model's node cursor walks.
    CNodePosition ToPosition() const;

private:
    std::array<std::uint8_t, kMaxSteps> steps_{1};
    std::uint8_t length_ = 1;
};
