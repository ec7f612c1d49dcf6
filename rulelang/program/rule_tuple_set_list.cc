#include "rulelang/program/rule_tuple_set_list.h"

#include <new>

namespace {

// The alternatives that a negation gathers, with a 64-bit summary of each:
// one bit per test, chosen by the test's hash. A set with a bit outside
// another set's bits cannot be its subset, which spares most of the subset
// tests, whose number grows with the square of the result's size.
class NegationResult {
public:
    explicit NegationResult(CRuleTupleSetList& list) : list_(list) {}

    // Appends `conjunction` unless an alternative already gathered is a
    // subset of it. False when the list could not take it: it passed the
    // limit or the heap refused; the list is then empty.
    bool Add(const CRuleTupleSetRef& conjunction) {
        const std::uint64_t summary = Summary(conjunction);
        const std::uint32_t count = list_.Count();
        const std::uint64_t* summaries = count != 0 ? &summaries_.GetAt(0) : nullptr;
        for (std::uint32_t i = 0; i < count; ++i) {
            if ((summaries[i] & ~summary) == 0 && list_.At(i).IsSubsetOf(conjunction)) {
                return true;
            }
        }
        if (!list_.Append(conjunction)) {
            return false;
        }
        if (!AppendDoubling(summaries_, summary)) {
            list_.SetStatus(kStatusOutOfMemory);
            list_.Clear();
            return false;
        }
        return true;
    }

private:
    static std::uint64_t Summary(const CRuleTupleSetRef& set) {
        constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15u;
        std::uint64_t bits = 0;
        for (std::uint32_t i = 0; i < set.Count(); ++i) {
            bits |= std::uint64_t{1} << ((set.GetAt(i).Hash() * kGoldenRatio) >> 58);
        }
        return bits;
    }

    CRuleTupleSetList& list_;
    CDynArray<std::uint64_t> summaries_;
};

} // namespace

void CRuleTupleSetListRef::CreateBody() {
    TakeBody(new (std::nothrow) CRuleTupleSetList());
}

CRuleTupleSetRef CRuleTupleSetListRef::GetAt(std::uint32_t index) const {
    return body_ != nullptr ? body_->At(index) : CRuleTupleSetRef();
}

void CRuleTupleSetListRef::SetAt(std::uint32_t index, const CRuleTupleSetRef& set) {
    if (index == Count()) {
        Append(set);
    } else {
        ReplaceAt(index, set);
    }
}

void CRuleTupleSetListRef::AndTuple(const CRuleTupleRef& tuple) {
    if (Count() == 0) {
        CRuleTupleSetRef alternative;
        alternative.Append(tuple);
        Append(alternative);
        return;
    }
    MakeUnique();
    for (std::uint32_t i = 0; body_ != nullptr && i < body_->Count(); ++i) {
        body_->Cell(i).Append(tuple);
    }
}

void CRuleTupleSetListRef::AndWith(const CRuleTupleSetListRef& other) {
    // Held apart, so that the other list may be this one.
    const CRuleTupleSetListRef factor(other);
    if (factor.Count() == 0) {
        return;
    }
    if (Count() == 0) {
        OrWith(factor);
        return;
    }
    MakeUnique();
    if (body_ == nullptr) {
        return;
    }
    CRuleTupleSetList own;
    body_->MoveElementsTo(own);
    for (std::uint32_t i = 0; i < own.Count(); ++i) {
        for (std::uint32_t j = 0; j < factor.Count(); ++j) {
            // A copy of `a` that gets the tuples of `b` is a set of its own
            // (copy on write).
            CRuleTupleSetRef product = own.At(i);
            product.AppendAll(factor.body_->At(j));
            // A failed append has emptied the list; the product stops there
            // so that the limit is reported once.
            if (!body_->Append(product)) {
                return;
            }
        }
    }
}

void CRuleTupleSetListRef::OrWith(const CRuleTupleSetListRef& other) {
    const CRuleTupleSetListRef alternatives(other);
    const std::uint32_t count = alternatives.Count();
    if (count == 0) {
        return;
    }
    MakeUnique();
    for (std::uint32_t i = 0; i < count && body_ != nullptr; ++i) {
        if (!body_->Append(alternatives.body_->At(i))) {
            return;
        }
    }
}

void CRuleTupleSetListRef::Negate() {
    const std::uint32_t n = Count();
    if (n == 0) {
        return;
    }
    MakeUnique();
    if (body_ == nullptr) {
        return;
    }
    CRuleTupleSetList old;
    body_->MoveElementsTo(old);
    // An empty alternative is always true; the negation of a disjunction
    // that holds it has no alternatives.
    for (std::uint32_t i = 0; i < n; ++i) {
        if (old.At(i).Count() == 0) {
            return;
        }
    }
    // One counter per alternative: the index of the test chosen from it.
    CDynUIntArray counters;
    if (!counters.SetAtGrow(n - 1, 0)) {
        status_ = kStatusOutOfMemory;
        return;
    }
    NegationResult result(*body_);
    for (;;) {
        for (std::uint32_t k = n - 1; k > 0; --k) {
            if (counters.GetAt(k) >= old.At(k).Count()) {
                counters.SetAtGrow(k, 0);
                counters.SetAtGrow(k - 1, counters.GetAt(k - 1) + 1);
            }
        }
        if (counters.GetAt(0) >= old.At(0).Count()) {
            return;
        }
        CRuleTupleSetRef conjunction;
        for (std::uint32_t k = 0; k < n; ++k) {
            CRuleTupleRef test = old.At(k).GetAt(counters.GetAt(k));
            test.Negate();
            conjunction.AppendUnique(test);
        }
        // The number of choices grows as the product of the alternatives'
        // sizes: once the result has passed the limit (and been emptied),
        // going on would only report the limit again and again.
        if (!result.Add(conjunction)) {
            return;
        }
        counters.SetAtGrow(n - 1, counters.GetAt(n - 1) + 1);
    }
}

void CRuleTupleSetListRef::SetOptionalAt(const CRulePath& path, std::uint8_t flag) {
    if (Count() == 0) {
        return;
    }
    MakeUnique();
    for (std::uint32_t i = 0; body_ != nullptr && i < body_->Count(); ++i) {
        body_->Cell(i).SetOptionalAt(path, flag);
    }
}

void CRuleTupleSetListRef::RemoveNode(const CRulePath& node) {
    if (Count() == 0) {
        return;
    }
    MakeUnique();
    for (std::uint32_t i = 0; body_ != nullptr && i < body_->Count(); ++i) {
        body_->Cell(i).RemoveNode(node);
    }
}

bool CRuleTupleSetListRef::FindOptional(CRulePath& path) const {
    for (std::uint32_t i = 0; i < Count(); ++i) {
        if (body_->At(i).FindOptional(path)) {
            return true;
        }
    }
    return false;
}
