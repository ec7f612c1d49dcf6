#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "model/access_path.h"
#include "model/attr_operand.h"
#include "model/attr_values.h"
#include "model/byte_array.h"
#include "model/string_array.h"
#include "model/trans_entry_ref.h"
#include "model/trans_proxy.h"
#include "model/trans_proxy_array.h"
#include "model/trans_token.h"
#include "rulelang/vocabulary/attr_value.h"

class CTestedEntries;
class CWordAnalyzer;

// The body of a translation choice: the candidates of a word, one excluded
// flag and one signed score per candidate (the three arrays always have the
// same count), the index of the chosen candidate and whether Disambiguate
// has run. CTransChoiceRef shares it, counted.
//
// Candidate selection. With a choice made (chosen is not kNoChoice), an
// operation concerns the chosen candidate, and the path goes down to it
// unchanged. For the operations marked (rule), a positive Trans index n
// that names another candidate (n - chosen is not 1) selects nothing while
// candidate 0 is a pair: tests answer false, queries their empty value,
// changes do nothing; when candidate 0 is a compound, the index is left to
// it. Without a choice the Trans index selects: 0 (none), -1 (First), -2
// (Last), -3 (the path's part of speech: candidates passing a part-of-speech
// test of kind 144 on their source entry), n > 0 (candidate n, 1-based). A
// candidate "of the part of speech" passes that test; "non-excluded" ones
// have a zero flag.
//
// A non-zero status makes IsAttr, SetAttr, ExcludeAttr, AssignAttr,
// RaiseScore, GetSynthAttr, SetSynthAttr, GetStringAttr, GetEntry,
// GetTargetText and MatchesChoice answer their empty value or do nothing.
//
// Bodies come from the general heap (core/heap_seam.h) and are made only
// with new (std::nothrow), which answers null when the heap refuses.
class CTransChoice {
public:
    // The chosen index when nothing is chosen.
    static constexpr std::uint32_t kNoChoice = 0xffff;
    // The start of the running maximum of the scores (Disambiguate, ToText).
    static constexpr std::int32_t kLowestScore = -32000;
    // What SetAttributes answers when no candidate took the vectors.
    static constexpr std::int32_t kNothingStored = 1;

    static void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept;
    static void operator delete(void* memory) noexcept;
    static void operator delete(void* memory, const std::nothrow_t&) noexcept;

    // No candidates, nothing chosen, not disambiguated, status 0, count 1.
    CTransChoice() = default;
    CTransChoice& operator=(const CTransChoice&) = delete;

    // A new body with copies of the three arrays (the candidates sharing
    // their items), the same chosen index, disambiguated flag and status,
    // count 1; null when memory runs out.
    CTransChoice* Clone() const;

    std::int32_t GetStatus() const { return status_; }
    // For the reader of stored choices.
    void SetStatus(std::int32_t status) { status_ = status; }
    std::int32_t GetRefCount() const { return refs_; }
    std::uint32_t GetCount() const { return candidates_.GetCount(); }
    // Candidate i; the shared proxy without item out of range.
    const CTransProxy& GetCandidate(std::uint32_t index) const {
        return candidates_.ElementAt(index);
    }
    // False out of range.
    bool IsExcluded(std::uint32_t index) const { return excluded_.ElementAt(index) != 0; }
    // 0 out of range.
    std::int32_t GetScore(std::uint32_t index) const { return scores_.ElementAt(index); }
    std::uint32_t GetChosen() const { return chosen_; }
    bool IsDisambiguated() const { return disambiguated_ != 0; }

    // Empties the choice when it does not hold exactly one candidate and
    // appends one proxy without item; then that candidate's SetFromToken,
    // excluded flag 0, score 0. The chosen index stays.
    void ResetFromToken(const CTransToken& token);
    // Appends a copy of the candidate, excluded 0, score 0. Chosen becomes
    // 0 when it is now the only candidate and a compound, kNoChoice
    // otherwise. Nothing changes when the arrays cannot grow.
    void AddCandidate(const CTransProxy& candidate);
    // See CTransChoiceRef::GetCandidateCount.
    std::int32_t GetCandidateCount(const CAccessPath& path) const;

    // With a choice: the chosen candidate's IsAttr (rule). Without, by the
    // Trans index: 0, true when there is a candidate and every non-excluded
    // one satisfies (so also when all are excluded); -1 and -2, the first or
    // last non-excluded candidate's answer; -3, true when some non-excluded
    // candidate is of the part of speech and all such satisfy; n > 0,
    // candidate n's answer when it is within the count and not excluded.
    // Any other index, and no candidate found: false.
    bool IsAttr(const CAccessPath& path, const CAttrOperand& operand) const;
    // As IsAttr with the candidates' HasAttr, except: index 0, true when
    // some non-excluded candidate satisfies; -3, when some non-excluded
    // candidate of the part of speech does. The status is not looked at.
    bool HasAttr(const CAccessPath& path, const CAttrOperand& operand) const;
    // The entries on `side` (0 the source) that IsAttr and HasAttr ask with
    // Trans index 0, into `entries`: the chosen candidate's with a choice,
    // else each non-excluded candidate's; IsAttr possible when the status is
    // 0 and, without a choice, there is a candidate. False when one of them
    // is not a pair or there are more than the room holds.
    bool ReadTestedEntries(std::uint32_t side, CTestedEntries& entries) const;
    // Narrows the candidates to those whose IsAttr holds. With a choice:
    // the chosen candidate's SetAttr (rule). Without, and a Trans index
    // n > 0 within the count: candidate n's SetAttr and nothing else.
    // Otherwise the failing candidates are marked: index 0 every
    // non-excluded one, -1 the first non-excluded one from the front, -2
    // the first from the back, -3 every non-excluded one of the part of
    // speech. When at least one is marked and not every non-excluded one:
    // marked candidates are excluded, each other non-excluded one gets its
    // SetAttr, and when exactly one survives it is chosen. Never excludes
    // the last candidates.
    void SetAttr(const CAccessPath& path, const CAttrOperand& operand);
    // SetAttr with the test reversed: the candidates whose IsAttr holds are
    // excluded, and the survivors get the candidates' ExcludeAttr.
    void ExcludeAttr(const CAccessPath& path, const CAttrOperand& operand);
    // With a choice: the chosen candidate's AssignAttr (rule). Without, the
    // selected candidates (index 0 every non-excluded one, -1 the first, -2
    // the last, -3 those of the part of speech, n > 0 candidate n within the
    // count, excluded or not) get their AssignAttr, and one that answers true
    // is excluded. When afterwards every candidate is excluded, the last one
    // called (candidate 0 when none was) is included again and chosen.
    void AssignAttr(const CAccessPath& path, const CAttrOperand& operand);
    // Without a choice and with Trans index 0 (or -3: among the candidates
    // of the part of speech): each non-excluded candidate whose IsAttr holds
    // gets `score` when its own is lower, both compared as signed numbers.
    // Otherwise nothing.
    void RaiseScore(const CAccessPath& path, const CAttrOperand& operand, std::int32_t score);
    // Two phases. The best candidate is the chosen one, or without a choice
    // the first non-excluded candidate with the highest score above
    // kLowestScore (candidate 0 when there is none). Once disambiguated, the
    // call only chooses the best candidate. The first call takes the part of
    // speech p of the best candidate's entry on the path's side and a
    // feature mask of p (noun 0x100000; verb and article 3; adjective 0x400;
    // conjunction 7; otherwise 0) kept to the bits that entry has. Each
    // non-excluded candidate whose source part of speech is p and whose entry
    // on the path's side has all bits of the mask stays and has its
    // ResolveTarget called with the analyzer; the others are excluded. The
    // best candidate is chosen when exactly one stayed.
    void Disambiguate(const CAccessPath& path, const CWordAnalyzer& analyzer);

    // With a choice, the chosen candidate's (rule). Without: index 0 the
    // first non-excluded candidate's, -3 the first non-excluded one's of the
    // part of speech, n > 0 candidate n's unless it is excluded; otherwise
    // the empty value.
    CAttrValue GetSynthAttr(const CAccessPath& path, std::int32_t attribute) const;
    // With a choice, the chosen candidate (rule). Without: index -3 the
    // non-excluded candidates of the part of speech, any index from -2 up
    // every non-excluded candidate.
    void SetSynthAttr(const CAccessPath& path, std::int32_t attribute, const CAttrValue& value);
    // The chosen candidate's answer when it is of `partOfSpeech`, else that
    // of the first non-excluded candidate of it (the Trans index is not
    // used); the empty value when there is none.
    CAttrValue GetStringAttr(const CAccessPath& path, std::uint8_t partOfSpeech,
                             const CDynString& name) const;
    // With a choice, the chosen candidate's entry (rule). Without: indexes 0,
    // -1 and -2 the first non-excluded candidate's, -3 the first
    // non-excluded one's of the part of speech, n > 0 candidate n's unless it
    // is excluded; otherwise an empty handle.
    CTransEntryRef GetEntry(const CAccessPath& path) const;
    // The chosen candidate's GetTargetText, without a choice the first
    // non-excluded one's; the empty text when there is none.
    CDynString GetTargetText() const;
    // Trans index n > 0: candidate n's Describe when within the count,
    // excluded or not. Index 0: the chosen candidate's, without a choice the
    // first non-excluded one's. Otherwise, and when there is none, the empty
    // text. The status is not looked at.
    CDynString Describe(const CAccessPath& path) const;
    // The chosen candidate's CollectRoots (rule), without a choice every
    // non-excluded candidate's. The status is not looked at.
    void CollectRoots(const CAccessPath& path, CStringArray& roots) const;
    // The chosen candidate's SetTargetText (rule), without a choice every
    // non-excluded candidate's. The status is not looked at.
    void SetTargetText(const CAccessPath& path, const CDynString& text,
                       const CWordAnalyzer& analyzer);
    // The chosen candidate (rule); without a choice, Trans index 0 every
    // non-excluded candidate, n > 0 candidate n within the count unless it
    // is excluded, any other index none. The answer is the last called
    // candidate's SetAttributes, kNothingStored when none was called. The
    // status is not looked at.
    std::int32_t SetAttributes(const CAccessPath& path, const CAttrValues& attributes,
                               const CAttrValues& first, const CAttrValues& second);
    // True when a candidate of this choice and one of `other`, each chosen
    // or not excluded, match (CTransProxy::Matches with a and b). False when
    // either has no candidates or a non-zero status.
    bool MatchesChoice(const CTransChoice& other, std::int32_t a, std::int32_t b) const;
    // Every candidate's SwapSides.
    void SwapSides();

    // The empty text without candidates; the chosen candidate's text with a
    // choice; otherwise "Unknown(" + the best candidate's text (as for
    // Disambiguate) + ", " + its score in signed decimal + ")", where a
    // choice without a candidate scoring above kLowestScore shows candidate
    // 0 with kLowestScore.
    CDynString ToText() const;

private:
    friend class CBinArchive;
    friend class CTransChoiceRef;
    friend struct CountedBody;

    CTransChoice(const CTransChoice& other);

    // The 0-based position of the n-th candidate (1-based); beyond every
    // count for an n that is not positive.
    static std::uint32_t Position(std::int32_t n) { return static_cast<std::uint32_t>(n) - 1; }
    bool HasChoice() const { return chosen_ != kNoChoice; }
    // Rule 1: whether the chosen candidate is selected for the path.
    bool ChosenSelected(const CAccessPath& path) const {
        const std::int32_t index = path.GetTransSelector();
        return index <= 0 || std::int64_t{index} - std::int64_t{chosen_} == 1 ||
               GetCandidate(0).IsCompound();
    }
    // Whether candidate i passes the part-of-speech test of the path's
    // part-of-speech byte.
    bool IsOfPartOfSpeech(std::uint32_t index, const CAccessPath& path) const;
    // The first (or, with `fromBack`, the last) non-excluded candidate that
    // `accept` takes; the count when there is none.
    template <typename Accept> std::uint32_t FindCandidate(bool fromBack, Accept accept) const;
    std::uint32_t FirstIncluded() const;
    // The best candidate and the running maximum of the scores.
    std::uint32_t Best(std::int32_t& score) const;
    // Sets candidate i's excluded flag (nothing out of range).
    void SetExcluded(std::uint32_t index, bool excluded);
    // The changeable candidate i; null out of range.
    CTransProxy* Changeable(std::uint32_t index) { return candidates_.GetChangeable(index); }
    // The narrowing shared by SetAttr (exclude when IsAttr is false) and
    // ExcludeAttr (when it is true).
    void Narrow(const CAccessPath& path, const CAttrOperand& operand, bool excludeWhen);
    // Trims the three arrays to the shortest of them after a failed growth.
    void Equalize();

    std::int32_t status_ = 0;
    std::int32_t refs_ = 1;
    CTransProxyArray candidates_;
    CByteArray excluded_;
    CDynIntArray scores_;
    std::uint32_t chosen_ = kNoChoice;
    std::uint32_t disambiguated_ = 0;
};

template <typename Accept>
std::uint32_t CTransChoice::FindCandidate(bool fromBack, Accept accept) const {
    const std::uint32_t count = GetCount();
    for (std::uint32_t n = 0; n < count; ++n) {
        const std::uint32_t index = fromBack ? count - 1 - n : n;
        if (!IsExcluded(index) && accept(index)) {
            return index;
        }
    }
    return count;
}
