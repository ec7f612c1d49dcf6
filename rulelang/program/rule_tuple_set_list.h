#pragma once

#include <cstdint>

#include "rulelang/program/intermediate_body.h"
#include "rulelang/program/rule_path.h"
#include "rulelang/program/rule_tuple.h"
#include "rulelang/program/rule_tuple_set.h"

struct RuleTupleSetListLimits {
    static constexpr std::uint32_t kMax = 32000;
    static constexpr const char* kOverflowText = "Too many tuple sets";
};

// A sequence of tuple sets read as alternatives: a condition in disjunctive
// normal form, each alternative a conjunction of tests. At most 32,000
// alternatives (see CRuleSequence for the status word).
class CRuleTupleSetList : public CRuleSequence<CRuleTupleSetRef, RuleTupleSetListLimits> {
public:
    // A copy with count 1 sharing the sets, or null when the heap refused.
    CRuleTupleSetList* Clone() const { return CloneOf(*this); }
};

// A copy-on-write handle to a CRuleTupleSetList. An empty handle reads as a
// list without alternatives; the first change gives it a new one. GetStatus
// is 3000 once a body (or the working memory of Negate) could not be had,
// and the change is then skipped.
//
// The operations that build alternatives (AndWith, Negate) stop as soon as
// their result passes 32,000 alternatives: the limit is reported once, and
// the list is left empty with status 3050.
//
// SequenceStatus, Count and Append (an alternative): see CRuleSequenceRef.
class CRuleTupleSetListRef
    : public CRuleSequenceRef<CRuleTupleSetListRef, CRuleTupleSetList, CRuleTupleSetRef> {
public:
    CRuleTupleSetListRef() = default;

    // Alternative `index`; an empty set when the index is not below the
    // count.
    CRuleTupleSetRef GetAt(std::uint32_t index) const;
    // Replaces alternative `index` when it is below the count, appends when
    // it equals the count, and does nothing beyond.
    void SetAt(std::uint32_t index, const CRuleTupleSetRef& set);

    // Conjunction with one test: appended to every alternative; a list
    // without alternatives gets the one alternative (tuple).
    void AndTuple(const CRuleTupleRef& tuple);
    // Conjunction: a list without alternatives leaves this list as it is;
    // this list without alternatives takes the other's (sharing them);
    // otherwise the list becomes the product, for each own alternative a in
    // order and each other alternative b in order the tuples of a followed
    // by those of b (duplicates stay).
    void AndWith(const CRuleTupleSetListRef& other);
    // Disjunction: the other's alternatives are appended in order (sharing
    // them).
    void OrWith(const CRuleTupleSetListRef& other);
    // The list becomes its negation as alternatives: one conjunction per
    // choice of one test from each alternative, each test negated, equal
    // tests once; a conjunction is left out when an alternative already in
    // the result is a subset of it. A list without alternatives stays as it
    // is; a list with an empty alternative negates to no alternatives.
    void Negate();

    // SetOptionalAt, RemoveNode on every alternative.
    void SetOptionalAt(const CRulePath& path, std::uint8_t flag);
    void RemoveNode(const CRulePath& node);
    // FindOptional of the first alternative that has an optional tuple.
    bool FindOptional(CRulePath& path) const;

private:
    friend class CCountedHandle<CRuleTupleSetListRef, CRuleTupleSetList>;
    void CreateBody();
};
