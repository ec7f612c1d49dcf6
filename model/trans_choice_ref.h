#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/access_path.h"
#include "model/attr_operand.h"
#include "model/attr_values.h"
#include "model/string_array.h"
#include "model/trans_entry_ref.h"
#include "model/trans_token.h"
#include "rulelang/vocabulary/attr_value.h"

class CTestedEntries;
class CTransChoice;
class CTransProxy;
class CWordAnalyzer;

// The translation choice of a word: a copy-on-write handle to a CTransChoice
// body (the candidates, one excluded flag and one score per candidate, the
// chosen candidate), or none. Copies share the body; every change first
// gives the handle a body of its own (MakeUnique), so no other handle sees
// it. Queries on an empty handle answer their empty value (false, 0, an
// empty handle, text or value); changes that find no body after MakeUnique
// (memory ran out) do nothing.
//
// The attribute operations take a rule access path: its translation
// selector (the Trans index) picks candidates, its side picks the source or
// target entry inside each, its pair selector picks the word inside a
// compound. What each selects is described with CTransChoice.
class CTransChoiceRef {
public:
    // Empty, status 0.
    CTransChoiceRef() = default;
    // Shares the other's body and takes its status.
    CTransChoiceRef(const CTransChoiceRef& other);
    // Nothing when both share one body; otherwise releases the own body,
    // shares the other's (if any) and takes its status.
    CTransChoiceRef& operator=(const CTransChoiceRef& other);
    ~CTransChoiceRef() { Release(); }

    // 0, or 3000 after a body could not be made or copied. The handle never
    // clears it.
    std::int32_t GetStatus() const { return status_; }
    // The body, or null for an empty handle.
    const CTransChoice* GetBody() const { return body_; }
    bool IsEmpty() const { return body_ == nullptr; }

    // Drops the handle's share of the body, destroying a body no other
    // handle holds; the handle is empty afterwards.
    void Release();
    // Copy before change: a body of the handle's own is kept; a shared body
    // is replaced by a copy of it; without a body a new empty one is made.
    // When the copy or the new body cannot be made, the status becomes 3000
    // and the handle is left empty.
    void MakeUnique();

    // Change: drops the body and makes a fresh one holding one literal
    // candidate made from the token (CTransProxy::SetFromToken), not
    // excluded, score 0, not chosen.
    void Reset(const CTransToken& token);
    // Change: appends a copy of the candidate (sharing its item), not
    // excluded, score 0. A lone compound candidate is chosen at once; any
    // other addition leaves nothing chosen.
    void AddCandidate(const CTransProxy& candidate);
    // The number of candidates, excluded ones included; for a choice of one
    // compound candidate, the candidate count of the compound's word that the
    // path's pair selector names (CTransBase::CountAt).
    std::int32_t GetCandidateCount(const CAccessPath& path) const;

    bool IsAttr(const CAccessPath& path, const CAttrOperand& operand) const;
    bool HasAttr(const CAccessPath& path, const CAttrOperand& operand) const;
    // The body's ReadTestedEntries; without a body no entries, IsAttr not
    // possible, and true.
    bool ReadTestedEntries(std::uint32_t side, CTestedEntries& entries) const;
    // Changes.
    void SetAttr(const CAccessPath& path, const CAttrOperand& operand);
    void ExcludeAttr(const CAccessPath& path, const CAttrOperand& operand);
    void AssignAttr(const CAccessPath& path, const CAttrOperand& operand);
    void RaiseScore(const CAccessPath& path, const CAttrOperand& operand, std::int32_t score);
    void Disambiguate(const CAccessPath& path, const CWordAnalyzer& analyzer);

    CAttrValue GetSynthAttr(const CAccessPath& path, std::int32_t attribute) const;
    // Change.
    void SetSynthAttr(const CAccessPath& path, std::int32_t attribute, const CAttrValue& value);
    CAttrValue GetStringAttr(const CAccessPath& path, std::uint8_t partOfSpeech,
                             const CDynString& name) const;
    CTransEntryRef GetEntry(const CAccessPath& path) const;
    CDynString GetTargetText() const;
    CDynString Describe(const CAccessPath& path) const;
    void CollectRoots(const CAccessPath& path, CStringArray& roots) const;
    // Changes.
    void SetTargetText(const CAccessPath& path, const CDynString& text,
                       const CWordAnalyzer& analyzer);
    // The last candidate's answer (0 when it stored the vectors); not 0 when
    // nothing was stored, the handle's status 3000 when it has no body.
    std::int32_t SetAttributes(const CAccessPath& path, const CAttrValues& attributes,
                               const CAttrValues& first, const CAttrValues& second);
    bool MatchesChoice(const CTransChoiceRef& other, std::int32_t a, std::int32_t b) const;
    // Change: every candidate's SwapSides.
    void SwapSides();

    // "Word(" + the body's text (CTransChoice::ToText) + ")"; "Word()" for
    // an empty handle.
    CDynString ToText() const;

private:
    friend class CBinArchive;

    std::int32_t status_ = 0;
    CTransChoice* body_ = nullptr;
};
