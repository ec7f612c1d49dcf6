/*
 * Creates, copies and fills a translation choice, then settles it on one candidate. Candidates,
 * excluded flags and scores sit in three parallel arrays, so each growth or trim here brings them
 * back to one length. Scores start at 0, RaiseScore lifts them where a test holds, and Best turns
 * them into the index that Disambiguate and ToText use. Disambiguate does its filtering once and
 * sets a flag, after which it merely records the best candidate. Raise scores before a choice is
 * made, since RaiseScore does nothing afterwards.
 */
#include "model/trans_choice.h"

#include <algorithm>

#include "core/heap_seam.h"
#include "model/word_analyzer.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The agreement features that Disambiguate keeps for a part of speech.
std::uint32_t AgreementMask(std::uint8_t partOfSpeech) {
    // The caller intersects this with the best entry's own features, so a bit which that entry
    // lacks demands nothing of the others. For a verb whose best entry has features 2, the mask 3
    // becomes 2: a candidate with 6 agrees, one with 1 does not. With 0, the part of speech alone
    // decides.
    switch (partOfSpeech) {
    case kPosNoun:
        return 0x100000;
    case kPosVerb:
    case kPosArticle:
        return 3;
    case kPosAdjective:
        return 0x400;
    case kPosConjunction:
        return 7;
    default:
        return 0;
    }
}

} // namespace

// Being noexcept, a null answer makes the new expression skip the constructor and yield null,
// which Clone tests for.
void* CTransChoice::operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return HeapAllocate(bytes);
}

void CTransChoice::operator delete(void* memory) noexcept {
    HeapFree(memory);
}

// The language calls this form only when a constructor throws inside new (std::nothrow); an
// ordinary delete uses the one above.
void CTransChoice::operator delete(void* memory, const std::nothrow_t&) noexcept {
    HeapFree(memory);
}

// The reference count is left out on purpose of the list, so the copy starts at its default of 1
// and not at the holders of the original.
CTransChoice::CTransChoice(const CTransChoice& other)
    : status_(other.status_), candidates_(other.candidates_), excluded_(other.excluded_),
      scores_(other.scores_), chosen_(other.chosen_), disambiguated_(other.disambiguated_) {}

CTransChoice* CTransChoice::Clone() const {
    auto* clone = new (std::nothrow) CTransChoice(*this);
    if (clone == nullptr) {
        return nullptr;
    }
    // An array that could not be copied is left empty: the copy is not one.
    const std::uint32_t count = GetCount();
    // A choice without candidates passes this test, since 0 equals 0, and is cloned as an empty
    // one.
    if (clone->candidates_.GetCount() != count || clone->excluded_.GetCount() != count ||
        clone->scores_.GetCount() != count) {
        delete clone;
        return nullptr;
    }
    return clone;
}

void CTransChoice::Equalize() {
    // The shortest length is taken before anything is removed. Counts of 3, 3 and 2 all end at 2,
    // and removal from the back keeps the remaining indexes paired.
    const std::uint32_t count =
        std::min({candidates_.GetCount(), excluded_.GetCount(), scores_.GetCount()});
    while (candidates_.GetCount() > count) {
        candidates_.RemoveAt(candidates_.GetCount() - 1);
    }
    while (excluded_.GetCount() > count) {
        excluded_.RemoveAt(excluded_.GetCount() - 1);
    }
    while (scores_.GetCount() > count) {
        scores_.RemoveAt(scores_.GetCount() - 1);
    }
}

void CTransChoice::ResetFromToken(const CTransToken& token) {
    if (GetCount() != 1) {
        candidates_.RemoveAll();
        excluded_.RemoveAll();
        scores_.RemoveAll();
        // The additions stop at the first failure. Counts of 1, 0 and 0 are then trimmed to 0, and
        // the return keeps the code below from using a missing candidate 0.
        if (!candidates_.Add(CTransProxy()) || !excluded_.Add(0) || !scores_.Add(0)) {
            Equalize();
            return;
        }
    }
    candidates_.GetChangeable(0)->SetFromToken(token);
    excluded_.SetAtGrow(0, 0);
    scores_.SetAtGrow(0, 0);
}

void CTransChoice::AddCandidate(const CTransProxy& candidate) {
    if (!candidates_.Add(candidate) || !excluded_.Add(0) || !scores_.Add(0)) {
        Equalize();
        return;
    }
    // The condition covers the whole conjunction, so adding a second candidate also drops a choice
    // made earlier. A failed addition returns before this and leaves the choice alone.
    chosen_ = GetCount() == 1 && candidate.IsCompound() ? 0 : kNoChoice;
}

std::int32_t CTransChoice::GetCandidateCount(const CAccessPath& path) const {
    if (GetCount() == 1 && GetCandidate(0).IsCompound()) {
        return GetCandidate(0).CountAt(path);
    }
    return static_cast<std::int32_t>(GetCount());
}

void CTransChoice::SetExcluded(std::uint32_t index, bool excluded) {
    // Without the bound, SetAtGrow could lengthen the flags alone and break the equal counts.
    if (index < GetCount()) {
        excluded_.SetAtGrow(index, excluded ? 1 : 0);
    }
}

std::uint32_t CTransChoice::FirstIncluded() const {
    return FindCandidate(false, [](std::uint32_t) { return true; });
}

bool CTransChoice::IsOfPartOfSpeech(std::uint32_t index, const CAccessPath& path) const {
    // The test is asked with a default path, so the caller's Trans index and side have no
    // influence; only the part of speech is taken from the path.
    const CAttrOperand test(kAttrOperandPartOfSpeech, path.GetPartOfSpeech(), CAttrValue());
    return GetCandidate(index).HasAttr(CAccessPath(), test);
}

std::uint32_t CTransChoice::Best(std::int32_t& score) const {
    std::uint32_t best = 0;
    score = kLowestScore;
    for (std::uint32_t i = 0; i < GetCount(); ++i) {
        // The strict comparison gives ties to the lowest index: scores 5, 9, 9 select candidate 1.
        if (!IsExcluded(i) && GetScore(i) > score) {
            best = i;
            score = GetScore(i);
        }
    }
    return best;
}

void CTransChoice::RaiseScore(const CAccessPath& path, const CAttrOperand& operand,
                              std::int32_t score) {
    const std::int32_t index = path.GetTransSelector();
    if (GetCount() == 0 || status_ != 0 || HasChoice() ||
        (index != 0 && index != CAccessPath::kSelectByPartOfSpeech)) {
        return;
    }
    for (std::uint32_t i = 0; i < GetCount(); ++i) {
        if (IsExcluded(i) || (index != 0 && !IsOfPartOfSpeech(i, path))) {
            continue;
        }
        // Scores only rise: with 10 given, a score of 4 becomes 10 and one of 12 stays.
        if (GetCandidate(i).IsAttr(path, operand) && GetScore(i) < score) {
            scores_.SetAtGrow(i, score);
        }
    }
}

void CTransChoice::Disambiguate(const CAccessPath& path, const CWordAnalyzer& analyzer) {
    std::uint32_t best = chosen_;
    if (!HasChoice()) {
        std::int32_t score = 0;
        best = Best(score);
    }
    if (disambiguated_ != 0) {
        chosen_ = best;
        return;
    }
    const CTransEntryRef entry = GetCandidate(best).GetEntry(path);
    const std::uint8_t partOfSpeech = entry.GetPartOfSpeech();
    // The mask is fixed before the loop, because ResolveTarget below works on the candidates it
    // was read from.
    const std::uint32_t mask = AgreementMask(partOfSpeech) & entry.GetFeatures().GetMask();
    const CAccessPath source;
    std::uint32_t stayed = 0;
    for (std::uint32_t i = 0; i < GetCount(); ++i) {
        if (IsExcluded(i)) {
            continue;
        }
        CTransProxy& candidate = *Changeable(i);
        const std::uint32_t features = candidate.GetEntry(path).GetFeatures().GetMask();
        if (candidate.GetPartOfSpeech(source) == partOfSpeech && (features & mask) == mask) {
            candidate.ResolveTarget(analyzer);
            ++stayed;
        } else {
            SetExcluded(i, true);
        }
    }
    if (stayed == 1) {
        chosen_ = best;
    }
    disambiguated_ = 1;
}

CDynString CTransChoice::ToText() const {
    if (GetCount() == 0) {
        return CDynString();
    }
    if (HasChoice()) {
        return GetCandidate(chosen_).ToText();
    }
    std::int32_t score = 0;
    const std::uint32_t best = Best(score);
    return "Unknown(" + GetCandidate(best).ToText() + ", " +
           CDynString::FromLong(score, 0, 0, ' ') + ")";
}
