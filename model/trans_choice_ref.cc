/*
 * Lets many handles share one translation choice by counting references to a common body and
 * copying that body only before a change. Queries go straight to the body, or give an empty answer
 * without creating one. Operations that change the content call MakeUnique first and then test the
 * body again, because that step can leave the handle empty. A failed allocation is recorded in the
 * status, which later successes do not reset.
 */
#include "model/trans_choice_ref.h"
#include "model/counted_body.h"

#include "core/heap_seam.h"
#include "model/tested_entries.h"
#include "model/trans_choice.h"

CTransChoiceRef::CTransChoiceRef(const CTransChoiceRef& other)
    : status_(other.status_), body_(other.body_) {
    // The initializer copied only the pointer. Without this count, the destructors of both handles
    // would give back a single reference and the body would be destroyed while still in use.
    CountedBody::AddReference(body_);
}

CTransChoiceRef& CTransChoiceRef::operator=(const CTransChoiceRef& other) {
    // Equal pointers to a real body skip everything, the status included. Two empty handles still
    // enter, so a status of 3000 is carried over even though there is no body to share.
    if (body_ != other.body_ || body_ == nullptr) {
        // Counted first, so that releasing the own body cannot free the
        // other's should it be held only through this one.
        CountedBody::Share(body_, other.body_);
        status_ = other.status_;
    }
    return *this;
}

void CTransChoiceRef::Release() {
    CountedBody::Release(body_);
}

void CTransChoiceRef::MakeUnique() {
    if (body_ == nullptr) {
        // The nothrow form yields null instead of throwing, which is what lets a failure end up in
        // the status.
        body_ = new (std::nothrow) CTransChoice;
        if (body_ == nullptr) {
            status_ = kStatusOutOfMemory;
        }
        return;
    }
    // A count of 1 means this handle is the sole holder, so changing the body in place is seen by
    // nobody else.
    if (body_->refs_ == 1) {
        return;
    }
    CTransChoice* clone = body_->Clone();
    // The count is at least 2 here, so the plain decrement cannot reach 0 and nothing has to be
    // destroyed: with three holders it goes from 3 to 2. The share is given up even when the clone
    // failed, which leaves this handle empty and the other holders with the old body.
    --body_->refs_;
    body_ = clone;
    if (clone == nullptr) {
        status_ = kStatusOutOfMemory;
    }
}

void CTransChoiceRef::Reset(const CTransToken& token) {
    // Releasing first makes MakeUnique take its empty branch and build a new body, rather than
    // clone shared content that is about to be discarded.
    Release();
    MakeUnique();
    if (body_ != nullptr) {
        body_->ResetFromToken(token);
    }
}

void CTransChoiceRef::AddCandidate(const CTransProxy& candidate) {
    MakeUnique();
    if (body_ != nullptr) {
        body_->AddCandidate(candidate);
    }
}

std::int32_t CTransChoiceRef::GetCandidateCount(const CAccessPath& path) const {
    return body_ != nullptr ? body_->GetCandidateCount(path) : 0;
}

bool CTransChoiceRef::IsAttr(const CAccessPath& path, const CAttrOperand& operand) const {
    return body_ != nullptr && body_->IsAttr(path, operand);
}

bool CTransChoiceRef::HasAttr(const CAccessPath& path, const CAttrOperand& operand) const {
    return body_ != nullptr && body_->HasAttr(path, operand);
}

bool CTransChoiceRef::ReadTestedEntries(std::uint32_t side, CTestedEntries& entries) const {
    if (body_ == nullptr) {
        // The caller's object may still hold entries from an earlier read, so it is emptied before
        // success is reported.
        entries.Clear();
        return true;
    }
    return body_->ReadTestedEntries(side, entries);
}

void CTransChoiceRef::SetAttr(const CAccessPath& path, const CAttrOperand& operand) {
    // A shared body is copied before the operand is looked at, so the handle stops sharing even if
    // the body then finds nothing to change. The same holds for the other changing operations.
    MakeUnique();
    if (body_ != nullptr) {
        body_->SetAttr(path, operand);
    }
}

void CTransChoiceRef::ExcludeAttr(const CAccessPath& path, const CAttrOperand& operand) {
    MakeUnique();
    if (body_ != nullptr) {
        body_->ExcludeAttr(path, operand);
    }
}

void CTransChoiceRef::AssignAttr(const CAccessPath& path, const CAttrOperand& operand) {
    MakeUnique();
    if (body_ != nullptr) {
        body_->AssignAttr(path, operand);
    }
}

void CTransChoiceRef::RaiseScore(const CAccessPath& path, const CAttrOperand& operand,
                                 std::int32_t score) {
    MakeUnique();
    if (body_ != nullptr) {
        body_->RaiseScore(path, operand, score);
    }
}

void CTransChoiceRef::Disambiguate(const CAccessPath& path, const CWordAnalyzer& analyzer) {
    MakeUnique();
    if (body_ != nullptr) {
        body_->Disambiguate(path, analyzer);
    }
}

CAttrValue CTransChoiceRef::GetSynthAttr(const CAccessPath& path, std::int32_t attribute) const {
    return body_ != nullptr ? body_->GetSynthAttr(path, attribute) : CAttrValue();
}

void CTransChoiceRef::SetSynthAttr(const CAccessPath& path, std::int32_t attribute,
                                   const CAttrValue& value) {
    MakeUnique();
    if (body_ != nullptr) {
        body_->SetSynthAttr(path, attribute, value);
    }
}

CAttrValue CTransChoiceRef::GetStringAttr(const CAccessPath& path, std::uint8_t partOfSpeech,
                                          const CDynString& name) const {
    return body_ != nullptr ? body_->GetStringAttr(path, partOfSpeech, name) : CAttrValue();
}

CTransEntryRef CTransChoiceRef::GetEntry(const CAccessPath& path) const {
    return body_ != nullptr ? body_->GetEntry(path) : CTransEntryRef();
}

CDynString CTransChoiceRef::GetTargetText() const {
    return body_ != nullptr ? body_->GetTargetText() : CDynString();
}

CDynString CTransChoiceRef::Describe(const CAccessPath& path) const {
    return body_ != nullptr ? body_->Describe(path) : CDynString();
}

void CTransChoiceRef::CollectRoots(const CAccessPath& path, CStringArray& roots) const {
    // Without a body the array is left as it was, not cleared; roots collected earlier stay in it.
    if (body_ != nullptr) {
        body_->CollectRoots(path, roots);
    }
}

void CTransChoiceRef::SetTargetText(const CAccessPath& path, const CDynString& text,
                                    const CWordAnalyzer& analyzer) {
    MakeUnique();
    if (body_ != nullptr) {
        body_->SetTargetText(path, text, analyzer);
    }
}

std::int32_t CTransChoiceRef::SetAttributes(const CAccessPath& path, const CAttrValues& attributes,
                                            const CAttrValues& first, const CAttrValues& second) {
    MakeUnique();
    if (body_ == nullptr) {
        // The body can be missing here only because MakeUnique has just failed and set the status
        // to 3000, so the returned value cannot be mistaken for the 0 of success.
        return status_;
    }
    return body_->SetAttributes(path, attributes, first, second);
}

bool CTransChoiceRef::MatchesChoice(const CTransChoiceRef& other, std::int32_t a,
                                    std::int32_t b) const {
    // Two empty handles do not match each other: both need a body before the candidates are
    // compared.
    return body_ != nullptr && other.body_ != nullptr && body_->MatchesChoice(*other.body_, a, b);
}

void CTransChoiceRef::SwapSides() {
    MakeUnique();
    if (body_ != nullptr) {
        body_->SwapSides();
    }
}

CDynString CTransChoiceRef::ToText() const {
    return "Word(" + (body_ != nullptr ? body_->ToText() : CDynString()) + ")";
}
