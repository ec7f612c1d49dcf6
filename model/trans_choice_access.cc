/*
 * Carries reads and writes of a choice through to its candidates. Most operations go the same way:
 * a non-zero status may end the call, a made choice leads to the chosen candidate, and otherwise
 * the path's Trans index or the excluded flags pick who is asked. Reads that find nobody use the
 * candidate count as their index, which yields the shared proxy without item, so the empty answer
 * needs no branch of its own. Writes must not reach that proxy and therefore check the index or
 * the changeable pointer first.
 */
#include "model/trans_choice.h"

#include "model/trans_pair.h"

namespace {

constexpr std::int32_t kNoIndex = 0;

// The candidate's GetSynthAttr; a pair's value is read from its entry here,
// without the candidate's virtual calls (as the tests, Holds in
// trans_choice_narrowing.cc).
CAttrValue SynthAttrOf(const CTransProxy& candidate, const CAccessPath& path,
                       std::int32_t attribute) {
    if (const CTransPair* pair = AsPair(candidate.GetItem())) {
        // The path picks which entry of the pair is read; compounds take the general call below,
        // where the path can lead further down.
        return pair->Side(path).AttrValueMap().Get(attribute);
    }
    return candidate.GetSynthAttr(path, attribute);
}

} // namespace

CAttrValue CTransChoice::GetSynthAttr(const CAccessPath& path, std::int32_t attribute) const {
    if (status_ != 0) {
        return CAttrValue();
    }
    if (HasChoice()) {
        // With candidate 1 chosen and a pair at 0, Trans index 2 is answered because 2 - 1 is 1,
        // while index 3 gives the empty value.
        return ChosenSelected(path) ? SynthAttrOf(GetCandidate(chosen_), path, attribute)
                                    : CAttrValue();
    }
    const std::int32_t index = path.GetTransSelector();
    // The count marks "nobody found" and survives for the indexes that no branch handles, here -1
    // and -2.
    std::uint32_t found = GetCount();
    if (index == kNoIndex) {
        found = FirstIncluded();
    } else if (index == CAccessPath::kSelectByPartOfSpeech) {
        found = FindCandidate(false, [&](std::uint32_t i) { return IsOfPartOfSpeech(i, path); });
    } else if (index > 0 && !IsExcluded(Position(index))) {
        found = Position(index);
    }
    return SynthAttrOf(GetCandidate(found), path, attribute);
}

void CTransChoice::SetSynthAttr(const CAccessPath& path, std::int32_t attribute,
                                const CAttrValue& value) {
    if (status_ != 0) {
        return;
    }
    if (HasChoice()) {
        // ChosenSelected does not compare the chosen index with the count, so the pointer is
        // tested before it is used.
        if (ChosenSelected(path) && Changeable(chosen_) != nullptr) {
            Changeable(chosen_)->SetSynthAttr(path, attribute, value);
        }
        return;
    }
    const std::int32_t index = path.GetTransSelector();
    // Only indexes below -3 stop here. A positive index does not narrow the write: index 2 still
    // reaches every non-excluded candidate.
    if (index < CAccessPath::kSelectByPartOfSpeech) {
        return;
    }
    for (std::uint32_t i = 0; i < GetCount(); ++i) {
        if (!IsExcluded(i) &&
            (index != CAccessPath::kSelectByPartOfSpeech || IsOfPartOfSpeech(i, path))) {
            Changeable(i)->SetSynthAttr(path, attribute, value);
        }
    }
}

CAttrValue CTransChoice::GetStringAttr(const CAccessPath& path, std::uint8_t partOfSpeech,
                                       const CDynString& name) const {
    if (status_ != 0) {
        return CAttrValue();
    }
    // IsOfPartOfSpeech would take the part of speech from the path; here the argument decides, so
    // the test is built anew.
    const CAttrOperand test(kAttrOperandPartOfSpeech, partOfSpeech, CAttrValue());
    const auto ofPart = [&](std::uint32_t i) {
        return GetCandidate(i).HasAttr(CAccessPath(), test);
    };
    std::uint32_t found = GetCount();
    // The chosen candidate is tried first, whatever its excluded flag. If it is of another part of
    // speech, the search goes on among the non-excluded ones instead of giving up.
    if (HasChoice() && chosen_ < GetCount() && ofPart(chosen_)) {
        found = chosen_;
    } else {
        found = FindCandidate(false, ofPart);
    }
    return GetCandidate(found).GetStringAttr(path, partOfSpeech, name);
}

CTransEntryRef CTransChoice::GetEntry(const CAccessPath& path) const {
    if (status_ != 0) {
        return CTransEntryRef();
    }
    if (HasChoice()) {
        return ChosenSelected(path) ? GetCandidate(chosen_).GetEntry(path) : CTransEntryRef();
    }
    const std::int32_t index = path.GetTransSelector();
    std::uint32_t found = GetCount();
    // -2 reads from the front as well, unlike in IsAttr and HasAttr, where it means the last
    // non-excluded candidate.
    if (index == kNoIndex || index == CAccessPath::kSelectFirst ||
        index == CAccessPath::kSelectLast) {
        found = FirstIncluded();
    } else if (index == CAccessPath::kSelectByPartOfSpeech) {
        found = FindCandidate(false, [&](std::uint32_t i) { return IsOfPartOfSpeech(i, path); });
    } else if (index > 0 && !IsExcluded(Position(index))) {
        found = Position(index);
    }
    return GetCandidate(found).GetEntry(path);
}

CDynString CTransChoice::GetTargetText() const {
    if (status_ != 0) {
        return CDynString();
    }
    return GetCandidate(HasChoice() ? chosen_ : FirstIncluded()).GetTargetText();
}

CDynString CTransChoice::Describe(const CAccessPath& path) const {
    const std::int32_t index = path.GetTransSelector();
    // A positive index is looked at before the choice: with candidate 0 chosen, index 2 still
    // describes candidate 1.
    if (index > 0) {
        return GetCandidate(Position(index)).Describe(path);
    }
    if (index < 0) {
        return CDynString();
    }
    return GetCandidate(HasChoice() ? chosen_ : FirstIncluded()).Describe(path);
}

void CTransChoice::CollectRoots(const CAccessPath& path, CStringArray& roots) const {
    if (HasChoice()) {
        if (ChosenSelected(path)) {
            GetCandidate(chosen_).CollectRoots(path, roots);
        }
        return;
    }
    // The Trans index does not select here, but it stays in the path handed to each candidate. All
    // of them write into the same array.
    for (std::uint32_t i = 0; i < GetCount(); ++i) {
        if (!IsExcluded(i)) {
            GetCandidate(i).CollectRoots(path, roots);
        }
    }
}

void CTransChoice::SetTargetText(const CAccessPath& path, const CDynString& text,
                                 const CWordAnalyzer& analyzer) {
    if (HasChoice()) {
        if (ChosenSelected(path) && Changeable(chosen_) != nullptr) {
            Changeable(chosen_)->SetTargetText(path, text, analyzer);
        }
        return;
    }
    // The loop stays below the count, so the changeable candidate exists and needs no null test,
    // unlike the chosen one above.
    for (std::uint32_t i = 0; i < GetCount(); ++i) {
        if (!IsExcluded(i)) {
            Changeable(i)->SetTargetText(path, text, analyzer);
        }
    }
}

std::int32_t CTransChoice::SetAttributes(const CAccessPath& path, const CAttrValues& attributes,
                                         const CAttrValues& first, const CAttrValues& second) {
    if (HasChoice()) {
        if (!ChosenSelected(path) || Changeable(chosen_) == nullptr) {
            return kNothingStored;
        }
        return Changeable(chosen_)->SetAttributes(path, attributes, first, second);
    }
    const std::int32_t index = path.GetTransSelector();
    if (index > 0) {
        const auto n = Position(index);
        // Both conditions are needed, because the excluded flag reads false out of range and would
        // let a null candidate through.
        if (n >= GetCount() || IsExcluded(n)) {
            return kNothingStored;
        }
        return Changeable(n)->SetAttributes(path, attributes, first, second);
    }
    std::int32_t result = kNothingStored;
    if (index == kNoIndex) {
        for (std::uint32_t i = 0; i < GetCount(); ++i) {
            if (!IsExcluded(i)) {
                // Each call overwrites the answer of the one before, so a caller learns the
                // outcome of the last non-excluded candidate and not whether an earlier one stored
                // something.
                result = Changeable(i)->SetAttributes(path, attributes, first, second);
            }
        }
    }
    return result;
}

bool CTransChoice::MatchesChoice(const CTransChoice& other, std::int32_t a, std::int32_t b) const {
    if (GetCount() == 0 || other.GetCount() == 0 || status_ != 0 || other.status_ != 0) {
        return false;
    }
    for (std::uint32_t i = 0; i < GetCount(); ++i) {
        // A choice does not limit the comparison to the chosen candidate. It only admits that one
        // even when excluded; the other non-excluded candidates still take part.
        if (IsExcluded(i) && i != chosen_) {
            continue;
        }
        for (std::uint32_t j = 0; j < other.GetCount(); ++j) {
            if (other.IsExcluded(j) && j != other.chosen_) {
                continue;
            }
            // The first match ends the search. Without one, every admitted pairing is tried, so 3
            // candidates against 4 cost up to 12 comparisons.
            if (GetCandidate(i).Matches(other.GetCandidate(j), a, b)) {
                return true;
            }
        }
    }
    return false;
}

void CTransChoice::SwapSides() {
    // Excluded candidates are turned too, so that one included again later, as AssignAttr can do,
    // has the same orientation as the rest.
    for (std::uint32_t i = 0; i < GetCount(); ++i) {
        Changeable(i)->SwapSides();
    }
}
