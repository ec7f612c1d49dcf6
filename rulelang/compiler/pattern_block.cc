/*
 * Holds the rule alternatives still possible at one point of a decision tree and narrows them test
 * by test. ChooseTest picks the test to branch on, Assume rewrites the block for the side where a
 * test holds, and FirstIsEmpty tells when the leading alternative has nothing left to decide.
 * Entries keep the order in which they were added, since additions go to the end and removals
 * close the gap. Hash and Equals let a block be recognised when it turns up again.
 */
#include "rulelang/compiler/pattern_block.h"

#include "rulelang/program/opcode_table.h"

namespace {

// Whether a candidate of `opcode` weighs its own matches 3 and those of its
// negation 1 (the negated tests, but for agreement, particles and strings);
// any other candidate weighs them the other way round.
bool FavoursItself(std::uint8_t opcode) {
    switch (opcode) {
    case kOpNotHasAttr:
    case kOpNotIsAttr:
    case kOpNotGroupNode:
    case kOpNotPunctNode:
    case kOpNotGlobalEqual:
    case kOpNotChildCount:
    case kOpNotSynthEquals:
        return true;
    default:
        return false;
    }
}

} // namespace

CPatternEntry::CPatternEntry(const CRuleTupleSetRef& tests, std::uint32_t rule) : rule_(rule) {
    tests_.AppendAll(tests);
    // The loop runs over the parameter, not over tests_, which grows meanwhile, so tests added by
    // implication are not themselves expanded here.
    for (std::uint32_t i = 0; i < tests.Count(); ++i) {
        CRuleTupleSetRef implied;
        implied.SetImplied(tests.GetAt(i));
        // The first of them is the test itself.
        for (std::uint32_t j = 1; j < implied.Count(); ++j) {
            tests_.AppendUnique(implied.GetAt(j));
        }
    }
}

bool CPatternEntry::Contains(const CRuleTupleRef& test) const {
    return tests_.Contains(test);
}

bool CPatternEntry::HasContradiction(const CRuleTupleRef& test) const {
    for (std::uint32_t i = 0; i < tests_.Count(); ++i) {
        if (tests_.GetAt(i).Contradicts(test)) {
            return true;
        }
    }
    return false;
}

// The set is rebuilt without the test, and only when the test is present, so an entry it does not
// concern is left untouched.
void CPatternEntry::Remove(const CRuleTupleRef& test) {
    if (!Contains(test)) {
        return;
    }
    CRuleTupleSetRef kept;
    for (std::uint32_t i = 0; i < tests_.Count(); ++i) {
        const CRuleTupleRef own = tests_.GetAt(i);
        if (!(own == test)) {
            kept.Append(own);
        }
    }
    tests_ = kept;
}

std::uint32_t CPatternEntry::Hash() const {
    return tests_.Hash() + rule_;
}

bool CPatternEntry::Equals(const CPatternEntry& other) const {
    return rule_ == other.rule_ && tests_.Equals(other.tests_);
}

CPatternBlock::CPatternBlock() {
    entries_.SetErrorCell(&status_);
}

CPatternBlock::CPatternBlock(const CPatternBlock& other) : status_(other.status_) {
    // The array must report to this block's own status_ before the entries are copied, so that a
    // failure to grow during the copy shows here.
    entries_.SetErrorCell(&status_);
    entries_ = other.entries_;
}

CPatternBlock& CPatternBlock::operator=(const CPatternBlock& other) {
    if (this != &other) {
        // The status is taken over before the entries: the other way round, it would overwrite a
        // failure reported while they are copied.
        status_ = other.status_;
        entries_ = other.entries_;
    }
    return *this;
}

void CPatternBlock::Add(const CRuleTupleSetRef& tests, std::uint32_t rule) {
    entries_.Add(CPatternEntry(tests, rule));
}

void CPatternBlock::RemoveAt(std::uint32_t index) {
    entries_.RemoveAt(index);
}

// A block without entries also gives false, so false alone does not mean that the first
// alternative still has tests.
bool CPatternBlock::FirstIsEmpty() const {
    return status_ == 0 && entries_.GetCount() != 0 && entries_.GetAt(0).Tests().Count() == 0;
}

// Every test of the block is a candidate. A candidate scores, for each
// entry, the weight of a match when the entry holds it and again when the
// entry contradicts it, and likewise for its negation: the test that most
// entries decide on either side comes first, so that each side of the
// branch is left with fewer entries to test.
bool CPatternBlock::ChooseTest(CRuleTupleRef& test) const {
    if (status_ != 0) {
        return false;
    }
    CRuleTupleSetRef candidates;
    for (std::uint32_t i = 0; i < entries_.GetCount(); ++i) {
        const CRuleTupleSetRef& tests = entries_.GetAt(i).Tests();
        for (std::uint32_t t = 0; t < tests.Count(); ++t) {
            candidates.AppendUnique(tests.GetAt(t));
        }
    }
    if (candidates.Count() == 0) {
        return false;
    }

    std::uint32_t best = 0;
    std::uint32_t bestScore = 0;
    for (std::uint32_t c = 0; c < candidates.Count(); ++c) {
        const CRuleTupleRef candidate = candidates.GetAt(c);
        CRuleTupleRef negation = candidate;
        negation.Negate();
        const bool itself = FavoursItself(candidate.Opcode());
        const std::uint32_t weight = itself ? 3 : 1;
        const std::uint32_t negationWeight = itself ? 1 : 3;
        // Where a test and its negation contradict each other, an entry holding either one adds 1
        // + 3 = 4. An entry that contradicts only the candidate adds the candidate's own weight: 3
        // for an opcode that FavoursItself names, 1 for another.
        std::uint32_t score = 0;
        for (std::uint32_t i = 0; i < entries_.GetCount(); ++i) {
            const CPatternEntry& entry = entries_.GetAt(i);
            score += entry.Contains(candidate) ? weight : 0;
            score += entry.HasContradiction(candidate) ? weight : 0;
            score += entry.Contains(negation) ? negationWeight : 0;
            score += entry.HasContradiction(negation) ? negationWeight : 0;
        }
        // A tie keeps the earlier candidate, the one met first in entry order: scores of 4, 8 and
        // 8 choose the second.
        if (c == 0 || score > bestScore) {
            best = c;
            bestScore = score;
        }
    }
    test = candidates.GetAt(best);
    return true;
}

// With entries {A, B} and {not A, C}, assuming A removes the second and leaves {B} in the first.
// If A also implies B, the first has no tests left and FirstIsEmpty becomes true.
void CPatternBlock::Assume(const CRuleTupleRef& test) {
    CRuleTupleSetRef settled;
    settled.SetImplied(test);
    for (std::uint32_t i = 0; i < entries_.GetCount();) {
        CPatternEntry& entry = entries_.Cell(i);
        if (entry.HasContradiction(test)) {
            // The next entry moves into place i, so the index stays; the reference to the removed
            // entry must not be used after this.
            entries_.RemoveAt(i);
            continue;
        }
        for (std::uint32_t t = 0; t < settled.Count(); ++t) {
            entry.Remove(settled.GetAt(t));
        }
        ++i;
    }
}

// The sum ignores order, so the same entries in another order hash alike; Equals, which compares
// place by place, tells them apart.
std::uint32_t CPatternBlock::Hash() const {
    std::uint32_t hash = entries_.GetCount() * 2039u;
    for (std::uint32_t i = 0; i < entries_.GetCount(); ++i) {
        hash += entries_.GetAt(i).Hash();
    }
    return hash;
}

bool CPatternBlock::Equals(const CPatternBlock& other) const {
    if (entries_.GetCount() != other.entries_.GetCount()) {
        return false;
    }
    for (std::uint32_t i = 0; i < entries_.GetCount(); ++i) {
        if (!entries_.GetAt(i).Equals(other.entries_.GetAt(i))) {
            return false;
        }
    }
    return true;
}

// Only neighbouring repeats are merged: rules 3, 3, 5, 3 give "{3, 5, 3}". Since previous starts
// as kNoRule, leading entries with that number are left out.
CDynString CPatternBlock::RuleListText() const {
    CDynString text("{");
    std::uint32_t previous = CPatternEntry::kNoRule;
    bool any = false;
    for (std::uint32_t i = 0; i < entries_.GetCount(); ++i) {
        const std::uint32_t rule = entries_.GetAt(i).Rule();
        if (rule != previous) {
            if (any) {
                text.Append(", ");
            }
            text.Append(CDynString::FromULong(rule, 0, 0, ' '));
            any = true;
        }
        previous = rule;
    }
    text.AppendChar('}');
    return text;
}
