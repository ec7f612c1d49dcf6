/*
 * Keeps distinct paths in one array and sorts them only when a position is asked for. Add appends
 * and drops the sorted state; IndexOf restores it before its binary search, which relies on it.
 * Find scans from the front instead, so adding and mark lookup work in any order and move nothing.
 */
#include "rulelang/program/rule_path_set.h"

#include <algorithm>

CRulePathSet::CRulePathSet() {
    // Links the array's failures to the status word that GetStatus reports.
    entries_.SetErrorCell(&status_);
}

void CRulePathSet::Clear() {
    entries_.RemoveAll();
    sorted_ = false;
}

std::uint32_t CRulePathSet::Find(const CRulePath& path) const {
    const std::uint32_t count = entries_.GetCount();
    for (std::uint32_t i = 0; i < count; ++i) {
        if (entries_.GetAt(i).path.Equals(path)) {
            return i;
        }
    }
    return count;
}

void CRulePathSet::Add(const CRulePath& path, std::uint8_t mark) {
    // Find answers the count when nothing matches, so any other answer is a duplicate.
    if (Find(path) != entries_.GetCount()) {
        return;
    }
    sorted_ = false;
    entries_.Add(Entry{path, 0, mark});
}

CRulePath CRulePathSet::GetAt(std::uint32_t index) const {
    return index < entries_.GetCount() ? entries_.GetAt(index).path : CRulePath();
}

void CRulePathSet::SetFlagAt(std::uint32_t index, std::uint8_t flag) {
    if (index < entries_.GetCount()) {
        entries_.Cell(index).flag = flag;
    }
}

std::uint8_t CRulePathSet::FlagAt(std::uint32_t index) const {
    return index < entries_.GetCount() ? entries_.GetAt(index).flag : 0;
}

std::uint8_t CRulePathSet::MarkOf(const CRulePath& path) const {
    const std::uint32_t index = Find(path);
    return index < entries_.GetCount() ? entries_.GetAt(index).mark : 0;
}

void CRulePathSet::Sort() {
    const std::uint32_t count = entries_.GetCount();
    if (count == 0) {
        return;
    }
    Entry* first = &entries_.Cell(0);
    // std::sort needs a strict order, and LessOrEqual is true for equal paths. "Not b <= a" means
    // a < b and is false for equals.
    std::sort(first, first + count,
              [](const Entry& a, const Entry& b) { return !b.path.LessOrEqual(a.path); });
    sorted_ = true;
}

std::uint16_t CRulePathSet::IndexOf(const CRulePath& path) {
    const std::uint32_t count = entries_.GetCount();
    if (count == 0) {
        return 0;
    }
    if (!sorted_) {
        Sort();
    }
    std::int32_t lo = 0;
    // Signed, because hi can drop to -1 when the path sorts before entry 0.
    std::int32_t hi = static_cast<std::int32_t>(count) - 1;
    // Stops with one candidate left unprobed, so the Equals test below is needed. In [1], [1,1],
    // [1,2], looking for [1,2] probes entry 1, moves lo to 2 and ends there.
    while (hi - lo >= 1) {
        const std::int32_t mid = lo + (hi - lo) / 2;
        const CRulePath& probe = entries_.GetAt(static_cast<std::uint32_t>(mid)).path;
        if (path.LessOrEqual(probe)) {
            if (path.GreaterOrEqual(probe)) {
                return static_cast<std::uint16_t>(mid);
            }
            hi = mid - 1;
        } else {
            lo = mid + 1;
        }
    }
    const std::uint32_t at = static_cast<std::uint32_t>(lo);
    return at < count && entries_.GetAt(at).path.Equals(path) ? static_cast<std::uint16_t>(at)
                                                              : kNotFound;
}

bool CRulePathSet::Contains(const CRulePath& path) {
    // IndexOf answers 0 for an empty set, which would otherwise pass as found.
    return entries_.GetCount() != 0 && IndexOf(path) != kNotFound;
}
