#include "rulelang/program/rule_const_table.h"

#include <cstdint>

namespace {

constexpr std::uint32_t kMaxIndex = 0xFFFF;

bool SameNodePath(const CNodePathRef& a, const CNodePathRef& b) {
    // Step by step, so that a path without a body and one with a body but
    // no steps are both the empty path.
    const std::uint32_t count = a.GetStepCount();
    if (count != b.GetStepCount()) {
        return false;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        if (a.GetStepOp(i) != b.GetStepOp(i) || a.GetStepType(i) != b.GetStepType(i) ||
            a.GetStepIndex(i) != b.GetStepIndex(i)) {
            return false;
        }
    }
    return true;
}

bool SameAccessPath(const CAccessPath& a, const CAccessPath& b) {
    return SameNodePath(a.GetNodePath(), b.GetNodePath()) &&
           a.GetAccessMode() == b.GetAccessMode() && a.GetSide() == b.GetSide() &&
           a.GetPairSelector() == b.GetPairSelector() &&
           a.GetTransSelector() == b.GetTransSelector() &&
           a.GetPartOfSpeech() == b.GetPartOfSpeech();
}

const CAccessPath& EmptyAccessPath() {
    static const CAccessPath path;
    return path;
}

// The index of the first of entries 1 onwards equal to `wanted`, or 0.
template <typename T, typename Same>
std::uint32_t FindEntry(const CDynArray<T>& entries, const T& wanted, Same same) {
    for (std::uint32_t i = 1; i < entries.GetCount(); ++i) {
        if (same(entries.GetAt(i), wanted)) {
            return i;
        }
    }
    return 0;
}

// Stores `entry` at the end of a list whose index 0 is reserved, placing
// the reserved entry first in an empty list. False when memory ran out.
template <typename T> bool AppendEntry(CDynArray<T>& entries, const T& entry) {
    if (entries.GetCount() == 0 && !entries.Add(T())) {
        return false;
    }
    return entries.Add(entry);
}

} // namespace

CRuleConstTable::CRuleConstTable() {
    WatchArrays();
}

CRuleConstTable::CRuleConstTable(const CRuleConstTable& other) {
    // The arrays are built empty and then assigned, so that a failure while
    // copying reaches this table's error word and not the other's.
    WatchArrays();
    *this = other;
}

CRuleConstTable& CRuleConstTable::operator=(const CRuleConstTable& other) {
    if (this != &other) {
        error_ = other.error_;
        paths_ = other.paths_;
        values_ = other.values_;
    }
    return *this;
}

void CRuleConstTable::WatchArrays() {
    paths_.SetErrorCell(&error_);
    values_.SetErrorCell(&error_);
}

std::uint16_t CRuleConstTable::NextIndex(std::uint32_t count) {
    const std::uint32_t index = count == 0 ? 1 : count;
    if (index > kMaxIndex) {
        error_ = kErrorTooMany;
        return 0;
    }
    return static_cast<std::uint16_t>(index);
}

std::uint16_t CRuleConstTable::AddAccessPath(const CAccessPath& path) {
    if (error_ != 0 || SameAccessPath(path, EmptyAccessPath())) {
        return 0;
    }
    const std::uint32_t found = FindEntry(paths_, path, SameAccessPath);
    if (found != 0) {
        return static_cast<std::uint16_t>(found);
    }
    const std::uint16_t index = NextIndex(paths_.GetCount());
    return index != 0 && AppendEntry(paths_, path) ? index : 0;
}

std::uint16_t CRuleConstTable::AddValue(const CAttrValue& value) {
    if (error_ != 0 || value.GetKind() == CAttrValue::kKindEmpty) {
        return 0;
    }
    const std::uint32_t found = FindEntry(
        values_, value, [](const CAttrValue& a, const CAttrValue& b) { return a.Equals(b); });
    if (found != 0) {
        return static_cast<std::uint16_t>(found);
    }
    const std::uint16_t index = NextIndex(values_.GetCount());
    return index != 0 && AppendEntry(values_, value) ? index : 0;
}

const CAccessPath& CRuleConstTable::AccessPath(std::uint32_t index) const {
    if (index == 0) {
        return EmptyAccessPath();
    }
    if (index >= paths_.GetCount()) {
        error_ = kErrorBadIndex;
        return EmptyAccessPath();
    }
    return paths_.GetAt(index);
}

const CAttrValue& CRuleConstTable::Value(std::uint32_t index) const {
    if (index == 0) {
        return EmptyAttrValue();
    }
    if (index >= values_.GetCount()) {
        error_ = kErrorBadIndex;
        return EmptyAttrValue();
    }
    return values_.GetAt(index);
}
