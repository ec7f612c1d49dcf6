#pragma once

#include <cstdint>

#include "rulelang/program/intermediate_body.h"
#include "rulelang/program/rule_path.h"
#include "rulelang/program/rule_tuple.h"

struct RuleTupleSetLimits {
    static constexpr std::uint32_t kMax = 48000;
    static constexpr const char* kOverflowText = "Too many tuples";
};

// An ordered sequence of tuples: a conjunction of tests, or a sequence of
// actions. At most 48,000 tuples (see CRuleSequence for the status word);
// a read beyond the end sets status 3002.
class CRuleTupleSet : public CRuleSequence<CRuleTupleRef, RuleTupleSetLimits> {
public:
    static constexpr std::int32_t kStatusBadIndex = 3002;

    // A copy with count 1 sharing the tuples, or null when the heap refused.
    CRuleTupleSet* Clone() const { return CloneOf(*this); }
};

// A copy-on-write handle to a CRuleTupleSet. An empty handle reads as an
// empty set; the first change gives it a new one. GetStatus is 3000 once a
// body could not be made or cloned, and the change is then skipped.
//
// SequenceStatus, Count and Append: see CRuleSequenceRef.
class CRuleTupleSetRef : public CRuleSequenceRef<CRuleTupleSetRef, CRuleTupleSet, CRuleTupleRef> {
public:
    CRuleTupleSetRef() = default;

    // Tuple `index`; an empty tuple when the index is not below the count,
    // which also sets the set's status to 3002.
    CRuleTupleRef GetAt(std::uint32_t index) const;
    // Replaces tuple `index` when it is below the count; otherwise nothing.
    void SetAt(std::uint32_t index, const CRuleTupleRef& tuple) { ReplaceAt(index, tuple); }

    // Append unless an equal tuple (CRuleTupleRef::operator==) is in the
    // set. True when the tuple was stored.
    bool AppendUnique(const CRuleTupleRef& tuple);
    // Appends every tuple of `other` in order, sharing their bodies.
    void AppendAll(const CRuleTupleSetRef& other);

    // The same count and equal tuples place by place.
    bool Equals(const CRuleTupleSetRef& other) const;
    // Every tuple of this set has an equal one in `other` (so an empty set
    // is a subset of any set).
    bool IsSubsetOf(const CRuleTupleSetRef& other) const;
    // True when an equal tuple is in the set.
    bool Contains(const CRuleTupleRef& tuple) const;
    // The sum of the tuples' hashes, modulo 2^32.
    std::uint32_t Hash() const;

    // Sets the optional flag of every tuple whose path equals `path`.
    void SetOptionalAt(const CRulePath& path, std::uint8_t flag);
    // The path of the first tuple whose optional flag is set, in `path`;
    // false, leaving `path` alone, when there is none.
    bool FindOptional(CRulePath& path) const;
    // Takes the pattern node at `node` out of the rule: its tuples go (and
    // when one of them is MoveNode, every tuple after it up to and
    // including the next EndOfOptional), a ChildCount on its parent counts
    // one child less, and every path that sorts after the node and shares
    // its parent's steps moves one place to the left in the step where the
    // node stands (later siblings, the nodes below them, and the nodes
    // below the node itself).
    void RemoveNode(const CRulePath& node);
    // The set becomes `tuple` followed by every test it implies, transitively:
    // an attribute test with a value implies the test of the part of speech
    // alone, IsAttr implies HasAttr, an attribute test without access path
    // implies a word node, PunctNode a punctuation node, NotHasAttr
    // NotIsAttr.
    void SetImplied(const CRuleTupleRef& tuple);

private:
    friend class CCountedHandle<CRuleTupleSetRef, CRuleTupleSet>;
    void CreateBody();
};
