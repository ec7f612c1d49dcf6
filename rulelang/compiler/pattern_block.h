#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "rulelang/program/rule_tuple.h"
#include "rulelang/program/rule_tuple_set.h"

// One alternative of one rule while the listing compiler builds its
// decision trees: the tests still to be decided on the current path, and
// the rule they belong to.
class CPatternEntry {
public:
    static constexpr std::uint32_t kNoRule = 0xFFFF;

    // An empty entry: no tests, rule number kNoRule.
    CPatternEntry() = default;
    // The alternative's tests, in order, followed by every test that one of
    // them implies (CRuleTupleSetRef::SetImplied) and that is not present
    // yet.
    CPatternEntry(const CRuleTupleSetRef& tests, std::uint32_t rule);

    std::uint32_t Rule() const { return rule_; }
    const CRuleTupleSetRef& Tests() const { return tests_; }

    // An equal test is present.
    bool Contains(const CRuleTupleRef& test) const;
    // Some test of the entry contradicts `test` (CRuleTupleRef::Contradicts).
    bool HasContradiction(const CRuleTupleRef& test) const;
    // Drops every test equal to `test`; the others keep their order.
    void Remove(const CRuleTupleRef& test);
    // The hash of the test set plus the rule number, modulo 2^32.
    std::uint32_t Hash() const;
    // The same rule number and equal test sets.
    bool Equals(const CPatternEntry& other) const;

private:
    CRuleTupleSetRef tests_;
    std::uint32_t rule_ = kNoRule;
};

// The alternatives still in play at one point of a decision tree, in rule
// order. Status: 0, or 3000 when the entries could not grow (the block is
// then emptied, and so behaves as an empty block).
class CPatternBlock {
public:
    CPatternBlock();
    CPatternBlock(const CPatternBlock& other);
    CPatternBlock& operator=(const CPatternBlock& other);

    std::uint32_t Count() const { return entries_.GetCount(); }
    // Entry `index`; an empty entry when the index is not below the count.
    const CPatternEntry& GetAt(std::uint32_t index) const { return entries_.GetAt(index); }

    // Appends the entry of `tests` for rule `rule`.
    void Add(const CRuleTupleSetRef& tests, std::uint32_t rule);
    // Removes entry `index`, moving the later ones down one place; nothing
    // when the index is not below the count.
    void RemoveAt(std::uint32_t index);
    void RemoveFirst() { RemoveAt(0); }
    // The block has entries and the first has no tests left: its rule holds
    // on this path. False while the status is set.
    bool FirstIsEmpty() const;

    // The test that best splits the block (see the source); false, leaving
    // `test` alone, when no entry has a test or the status is set.
    bool ChooseTest(CRuleTupleRef& test) const;
    // The block as it stands once `test` is known to hold: entries that
    // contradict it go, and the others lose it and every test it implies.
    void Assume(const CRuleTupleRef& test);

    // Count × 2039 plus the entries' hashes, modulo 2^32.
    std::uint32_t Hash() const;
    // The same count and equal entries place by place.
    bool Equals(const CPatternBlock& other) const;
    // The rules of the entries between braces, each rule once where it
    // follows an entry of another rule: "{3, 5}"; "{}" for no entries.
    CDynString RuleListText() const;

private:
    class Entries : public CDynArray<CPatternEntry> {
    public:
        // REQUIRES: index below the count.
        CPatternEntry& Cell(std::uint32_t index) { return this->CellAt(index); }
    };

    std::int32_t status_ = 0;
    Entries entries_;
};
