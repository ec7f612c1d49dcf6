/*
 * Tests the candidates of a choice against an operand and removes those that do not fit. The tests
 * turn "all" and "some" into searches: FindCandidate looks for a counterexample or a witness among
 * the non-excluded candidates, and the count as its answer means there is none. SetAttr and
 * ExcludeAttr share one narrowing, which counts what it would exclude before it changes anything,
 * so it can refuse to empty the choice. AssignAttr works the other way round: it changes
 * candidates first and brings one back if all were lost. Once a candidate is chosen, later calls
 * concern that one and leave the excluded flags alone.
 */
#include "model/trans_choice.h"

#include "model/tested_entries.h"
#include "model/trans_pair.h"

namespace {

constexpr std::int32_t kNoIndex = 0;

// The candidate's IsAttr, or with `has` its HasAttr. A pair answers both
// with its entry's TestOperand, which is asked here straight, without the
// candidate's virtual calls: most candidates are pairs, and the rules test
// them many times a node.
bool Holds(const CTransProxy& candidate, const CAccessPath& path, const CAttrOperand& operand,
           bool has) {
    if (const CTransPair* pair = AsPair(candidate.GetItem())) {
        // For a pair, `has` makes no difference; the two questions can differ only for the other
        // kinds of candidate.
        return pair->Side(path).TestOperand(operand);
    }
    return has ? candidate.HasAttr(path, operand) : candidate.IsAttr(path, operand);
}

} // namespace

bool CTransChoice::IsAttr(const CAccessPath& path, const CAttrOperand& operand) const {
    if (status_ != 0) {
        return false;
    }
    if (HasChoice()) {
        return ChosenSelected(path) && Holds(GetCandidate(chosen_), path, operand, false);
    }
    const auto fails = [&](std::uint32_t i) {
        return !Holds(GetCandidate(i), path, operand, false);
    };
    const std::int32_t index = path.GetTransSelector();
    switch (index) {
    case kNoIndex:
        // The search is for a failing candidate. With three candidates, 1 excluded and 0 and 2
        // passing, it answers 3, the count, so the test holds. The count is checked first because
        // an empty choice would also find no failure.
        return GetCount() != 0 && FindCandidate(false, fails) == GetCount();
    case CAccessPath::kSelectFirst:
    case CAccessPath::kSelectLast: {
        // The position is fixed before the operand is tested: when that candidate fails, the next
        // one is not tried.
        const std::uint32_t found =
            FindCandidate(index == CAccessPath::kSelectLast, [](std::uint32_t) { return true; });
        return found < GetCount() && Holds(GetCandidate(found), path, operand, false);
    }
    case CAccessPath::kSelectByPartOfSpeech: {
        const auto ofPart = [&](std::uint32_t i) { return IsOfPartOfSpeech(i, path); };
        const auto failsOfPart = [&](std::uint32_t i) { return ofPart(i) && fails(i); };
        // The first search demands at least one candidate of the part of speech; without it, a
        // choice that has none would pass for want of a failure.
        return FindCandidate(false, ofPart) < GetCount() &&
               FindCandidate(false, failsOfPart) == GetCount();
    }
    default: {
        const auto n = Position(index);
        // Indexes below -3 arrive here too, and the sign test turns them away. The count is
        // compared as well, since an index out of range reads as not excluded.
        return index > 0 && n < GetCount() && !IsExcluded(n) &&
               Holds(GetCandidate(n), path, operand, false);
    }
    }
}

bool CTransChoice::HasAttr(const CAccessPath& path, const CAttrOperand& operand) const {
    if (HasChoice()) {
        return ChosenSelected(path) && Holds(GetCandidate(chosen_), path, operand, true);
    }
    const auto satisfies = [&](std::uint32_t i) {
        return Holds(GetCandidate(i), path, operand, true);
    };
    const std::int32_t index = path.GetTransSelector();
    switch (index) {
    case kNoIndex:
        // With all candidates excluded this is false, whereas IsAttr answers true for the same
        // choice.
        return FindCandidate(false, satisfies) < GetCount();
    case CAccessPath::kSelectFirst:
    case CAccessPath::kSelectLast: {
        const std::uint32_t found =
            FindCandidate(index == CAccessPath::kSelectLast, [](std::uint32_t) { return true; });
        return found < GetCount() && satisfies(found);
    }
    case CAccessPath::kSelectByPartOfSpeech:
        // Both conditions must hold for the same candidate; one of the part of speech and another
        // that satisfies are not enough.
        return FindCandidate(false, [&](std::uint32_t i) {
                   return IsOfPartOfSpeech(i, path) && satisfies(i);
               }) < GetCount();
    default: {
        const auto n = Position(index);
        return index > 0 && n < GetCount() && !IsExcluded(n) && satisfies(n);
    }
    }
}

bool CTransChoice::ReadTestedEntries(std::uint32_t side, CTestedEntries& entries) const {
    // Clearing first keeps entries of an earlier call from mixing with these.
    entries.Clear();
    const auto add = [&](std::uint32_t i) {
        const CTransPair* pair = AsPair(GetCandidate(i).GetItem());
        if (pair == nullptr) {
            return false;
        }
        const CLexEntryBase* body = (side != 0 ? pair->GetTarget() : pair->GetSource()).GetBody();
        // A side without a body is still added, as a null entry, so the candidate keeps its place
        // in the list.
        return entries.Add(body != nullptr ? body->AsTransEntry() : nullptr);
    };
    if (HasChoice()) {
        entries.SetIsPossible(status_ == 0);
        return add(chosen_);
    }
    entries.SetIsPossible(status_ == 0 && GetCount() != 0);
    // The negated lambda makes the search stop at the first candidate that cannot be added.
    // Entries added before it stay, so they are usable only when the answer is true.
    return FindCandidate(false, [&](std::uint32_t i) { return !add(i); }) == GetCount();
}

void CTransChoice::SetAttr(const CAccessPath& path, const CAttrOperand& operand) {
    Narrow(path, operand, false);
}

void CTransChoice::ExcludeAttr(const CAccessPath& path, const CAttrOperand& operand) {
    Narrow(path, operand, true);
}

// A candidate is marked when its IsAttr answers `excludeWhen`. The survivors
// get SetAttr (narrowing by a test that holds) or ExcludeAttr (by one that
// fails).
void CTransChoice::Narrow(const CAccessPath& path, const CAttrOperand& operand, bool excludeWhen) {
    if (GetCount() == 0 || status_ != 0) {
        return;
    }
    const auto apply = [&](CTransProxy& candidate) {
        if (excludeWhen) {
            candidate.ExcludeAttr(path, operand);
        } else {
            candidate.SetAttr(path, operand);
        }
    };
    const std::int32_t index = path.GetTransSelector();
    if (HasChoice()) {
        // The test is not asked here: a chosen candidate that fails it is neither excluded nor
        // given up, it merely gets the change.
        if (ChosenSelected(path) && Changeable(chosen_) != nullptr) {
            apply(*Changeable(chosen_));
        }
        return;
    }
    if (index > 0) {
        // The excluded flag is not consulted, so a candidate named by number is changed even when
        // excluded, and it stays excluded.
        if (Position(index) < GetCount()) {
            apply(*Changeable(Position(index)));
        }
        return;
    }
    const auto marks = [&](std::uint32_t i) {
        return Holds(GetCandidate(i), path, operand, false) == excludeWhen;
    };
    // The single candidate that -1 or -2 marks; the count for none.
    std::uint32_t single = GetCount();
    if (index == CAccessPath::kSelectFirst || index == CAccessPath::kSelectLast) {
        // The search is for the first candidate that is marked, not for the first included one. If
        // candidate 0 passes SetAttr's test and 1 fails it, -1 marks 1.
        single = FindCandidate(index == CAccessPath::kSelectLast, marks);
    } else if (index != kNoIndex && index != CAccessPath::kSelectByPartOfSpeech) {
        return;
    }
    // Asked again in the second pass: a candidate's answer changes only
    // once the pass has reached it.
    const auto isMarked = [&](std::uint32_t i) {
        if (index == CAccessPath::kSelectFirst || index == CAccessPath::kSelectLast) {
            return i == single;
        }
        return !IsExcluded(i) && (index == kNoIndex || IsOfPartOfSpeech(i, path)) && marks(i);
    };
    std::uint32_t markedCount = 0;
    std::uint32_t included = 0;
    for (std::uint32_t i = 0; i < GetCount(); ++i) {
        markedCount += isMarked(i) ? 1 : 0;
        included += IsExcluded(i) ? 0 : 1;
    }
    // Of three included candidates, one marked leaves two and no choice, and two marked leave one,
    // which is chosen. With none or all three marked, nothing changes, and the candidates do not
    // get their SetAttr or ExcludeAttr either.
    if (markedCount == 0 || markedCount == included) {
        return;
    }
    std::uint32_t survivors = 0;
    std::uint32_t survivor = kNoChoice;
    for (std::uint32_t i = 0; i < GetCount(); ++i) {
        if (isMarked(i)) {
            SetExcluded(i, true);
        } else if (!IsExcluded(i)) {
            // Flags and candidates change in the same pass, which works because a candidate's mark
            // depends on itself alone or on `single`, found beforehand.
            apply(*Changeable(i));
            ++survivors;
            survivor = i;
        }
    }
    // A choice that began with one included candidate does not get this far: its marked count is 0
    // or equals the included count.
    chosen_ = survivors == 1 ? survivor : kNoChoice;
}

void CTransChoice::AssignAttr(const CAccessPath& path, const CAttrOperand& operand) {
    if (GetCount() == 0 || status_ != 0) {
        return;
    }
    if (HasChoice()) {
        if (ChosenSelected(path) && Changeable(chosen_) != nullptr) {
            // The answer is dropped here, so the chosen candidate stays included even when it is
            // true.
            Changeable(chosen_)->AssignAttr(path, operand);
        }
        return;
    }
    const std::int32_t index = path.GetTransSelector();
    std::uint32_t lastCalled = 0;
    const auto assign = [&](std::uint32_t i) {
        // Noted before the call, so it names the candidate whatever the answer; the rescue at the
        // end relies on it.
        lastCalled = i;
        if (Changeable(i)->AssignAttr(path, operand)) {
            SetExcluded(i, true);
        }
    };
    switch (index) {
    case kNoIndex:
    case CAccessPath::kSelectByPartOfSpeech:
        for (std::uint32_t i = 0; i < GetCount(); ++i) {
            if (!IsExcluded(i) && (index == kNoIndex || IsOfPartOfSpeech(i, path))) {
                assign(i);
            }
        }
        break;
    case CAccessPath::kSelectFirst:
    case CAccessPath::kSelectLast: {
        // Any non-excluded candidate qualifies, without a look at the operand, unlike the search
        // in Narrow.
        const std::uint32_t found =
            FindCandidate(index == CAccessPath::kSelectLast, [](std::uint32_t) { return true; });
        if (found < GetCount()) {
            assign(found);
        }
        break;
    }
    default:
        if (index > 0 && Position(index) < GetCount()) {
            assign(Position(index));
        }
        break;
    }
    // If both of two candidates answer true, candidate 1 was called last and comes back as the
    // choice. A single remaining candidate is not chosen here, in contrast to Narrow: when two of
    // three are excluded, the choice stays open.
    if (FirstIncluded() == GetCount()) {
        SetExcluded(lastCalled, false);
        chosen_ = lastCalled;
    }
}
