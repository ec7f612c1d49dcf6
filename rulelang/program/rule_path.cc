/*
 * Edits, compares and prints a short path of step bytes held in a fixed array. The length alone
 * says which bytes count, so shrinking or replacing a path leaves stale bytes behind it that the
 * comparisons and conversions do not read. Edits that cannot apply leave the path as it is.
 */
#include "rulelang/program/rule_path.h"

#include <algorithm>
#include <cstring>
#include <span>

bool CRulePath::SetSteps(const unsigned char* steps, std::uint32_t count) {
    if (count > kMaxSteps) {
        return false;
    }
    // With no steps the source pointer may be null, which memcpy does not permit even for zero
    // bytes.
    if (count != 0) {
        std::memcpy(steps_.data(), steps, count);
    }
    length_ = static_cast<std::uint8_t>(count);
    return true;
}

bool CRulePath::Equals(const CRulePath& other) const {
    return length_ == other.length_ &&
           std::equal(steps_.begin(), steps_.begin() + length_, other.steps_.begin());
}

bool CRulePath::LessOrEqual(const CRulePath& other) const {
    const std::uint32_t common = std::min(length_, other.length_);
    for (std::uint32_t i = 0; i < common; ++i) {
        if (steps_[i] != other.steps_[i]) {
            return steps_[i] < other.steps_[i];
        }
    }
    // All common steps agree, so length decides: [1,2] against [1,2,3] gives 3 >= 2, true; the
    // other way round gives false.
    return other.length_ >= length_;
}

bool CRulePath::GreaterOrEqual(const CRulePath& other) const {
    return other.LessOrEqual(*this);
}

std::uint32_t CRulePath::ToParent() {
    const std::uint32_t old_length = length_;
    if (length_ > 1) {
        --length_;
    }
    return old_length;
}

std::uint32_t CRulePath::AppendStep(std::uint8_t step) {
    const std::uint32_t old_length = length_;
    // A longer path taken in by SetSteps, say of 20 steps, is not cut here; it just stops growing.
    if (length_ < kMaxBuiltSteps) {
        steps_[length_++] = step;
    }
    return old_length;
}

void CRulePath::NextSibling() {
    if (length_ != 0) {
        ++steps_[length_ - 1];
    }
}

void CRulePath::SetSingle(std::uint8_t step) {
    steps_[0] = step;
    length_ = 1;
}

CDynString CRulePath::ToText() const {
    CDynString text;
    for (std::uint32_t i = 0; i < length_; ++i) {
        if (i != 0) {
            text.AppendChar('.');
        }
        text.Append(CDynString::FromULong(steps_[i], 0, 0, ' '));
    }
    return text;
}

CNodePosition CRulePath::ToPosition() const {
    return CNodePosition(std::span<const std::uint8_t>(steps_.data(), length_));
}
