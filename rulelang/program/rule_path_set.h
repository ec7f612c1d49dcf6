#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "rulelang/program/rule_path.h"

// A set of node paths, each with a flag byte and a mark byte, that can be
// put in ascending order (CRulePath::LessOrEqual: the first differing step
// decides, a path sorts right after its prefixes) so that a path is found by
// binary search and numbered by its position. The rule parser records its
// pattern nodes here (mark 1 for an optional node); the code generator
// numbers a rule's nodes by their position in the sorted set.
//
// Indexes refer to the current order, which Sort, IndexOf and Contains
// change. Status: 0, or 3000 once the heap refused (the set is then
// emptied); it is never cleared.
class CRulePathSet {
public:
    static constexpr std::uint16_t kNotFound = 0xFFFF;

    CRulePathSet();
    CRulePathSet(const CRulePathSet&) = delete;
    CRulePathSet& operator=(const CRulePathSet&) = delete;

    std::int32_t GetStatus() const { return status_; }

    // Drops every entry and forgets the order; the status stays.
    void Clear();
    // Adds `path` with flag 0 and `mark`, unless an equal path is present
    // (its mark and the order then stay as they are).
    void Add(const CRulePath& path, std::uint8_t mark);

    std::uint32_t Count() const { return entries_.GetCount(); }
    // The path of entry `index`; [1] when the index is not below the count.
    CRulePath GetAt(std::uint32_t index) const;
    // The flag of entry `index` (0 out of range); setting one out of range
    // does nothing.
    void SetFlagAt(std::uint32_t index, std::uint8_t flag);
    std::uint8_t FlagAt(std::uint32_t index) const;
    // The mark of the entry whose path equals `path`, 0 when there is none.
    std::uint8_t MarkOf(const CRulePath& path) const;

    // Puts the entries in ascending order.
    void Sort();
    // The position of `path` in the sorted set (sorting it first when
    // needed), or kNotFound. 0 for a set without entries.
    std::uint16_t IndexOf(const CRulePath& path);
    // False for an empty set; otherwise whether IndexOf finds the path.
    bool Contains(const CRulePath& path);

private:
    struct Entry {
        CRulePath path;
        std::uint8_t flag = 0;
        std::uint8_t mark = 0;
    };
    class Entries : public CDynArray<Entry> {
    public:
        Entry& Cell(std::uint32_t index) { return this->CellAt(index); }
    };

    // The index of the entry whose path equals `path` in the current order,
    // or the count.
    std::uint32_t Find(const CRulePath& path) const;

    std::int32_t status_ = 0;
    Entries entries_;
    bool sorted_ = false;
};
