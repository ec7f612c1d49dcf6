/*
 * Shares one translation candidate among many holders by reference count and splits it off when
 * one of them wants to change it. Queries go straight to the item, with a neutral answer when
 * there is none. Changes pass through MakeUnique first, which leaves the proxy either as the sole
 * holder or with no item and an out-of-memory status, so the pointer is tested again after it.
 * Creation, copying, assignment and Drop keep the count equal to the number of proxies on the
 * item. Matches compares two candidates without changing either.
 */
#include "model/trans_proxy.h"

#include "core/heap_seam.h"
#include "core/message_hook.h"
#include "model/compound_trans.h"
#include "model/trans_pair.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The part-of-speech values of Matches that stand for any part of speech
// and pick the first or the second extra vector.
constexpr std::int32_t kAnyFirstVector = 64;
constexpr std::int32_t kAnySecondVector = 65;

bool IsAny(std::int32_t value) {
    return value == kAnyFirstVector || value == kAnySecondVector;
}

} // namespace

// The nothrow form of new gives null on failure, which is turned into a status here. The count of
// a new pair is not set, so the code relies on construction leaving it at 1, this proxy's share.
CTransProxy::CTransProxy(const CTransEntryRef& source, const CTransEntryRef& target)
    : item_(new (std::nothrow) CTransPair(source, target)) {
    if (item_ == nullptr) {
        SetStatus(kStatusOutOfMemory);
    }
}

CTransProxy::CTransProxy(const CTransProxy& other) : CTransBase(other), item_(other.item_) {
    if (item_ != nullptr) {
        ++item_->refs_;
    }
}

CTransProxy& CTransProxy::operator=(const CTransProxy& other) {
    // Proxies that already share an item, self-assignment included, skip the counting, but the
    // status is still taken over below.
    if (item_ != other.item_) {
        // Counted first, so that dropping the own item cannot free the
        // other's should it be held only through that item.
        if (other.item_ != nullptr) {
            ++other.item_->refs_;
        }
        Drop();
        item_ = other.item_;
    }
    SetStatus(other.GetStatus());
    return *this;
}

CTransProxy::~CTransProxy() {
    Drop();
}

void CTransProxy::Drop() {
    if (item_ != nullptr && --item_->refs_ == 0) {
        delete item_;
    }
    // Cleared even when other holders remain, so that a later Drop, such as the destructor's,
    // cannot give up the same share twice.
    item_ = nullptr;
}

void CTransProxy::MakeUnique() {
    if (item_ == nullptr) {
        item_ = new (std::nothrow) CTransPair;
        if (item_ == nullptr) {
            SetStatus(kStatusOutOfMemory);
        }
        return;
    }
    // A count of 1 means this proxy is the only holder, so changes in place are seen by nobody
    // else.
    if (item_->refs_ == 1) {
        return;
    }
    CTransBase* clone = item_->Clone();
    // The count was above 1, so it cannot reach 0 here and no delete is needed. With three holders
    // it goes from 3 to 2, while the clone starts at 1. The share is given up even when the clone
    // is null.
    --item_->refs_;
    item_ = clone;
    if (clone != nullptr) {
        clone->refs_ = 1;
    } else {
        SetStatus(kStatusOutOfMemory);
    }
}

// False for a proxy without item as well as for one holding a pair, so callers that must tell them
// apart test the item first, as AppendCompound and Matches do.
bool CTransProxy::IsCompound() const {
    return item_ != nullptr && item_->IsCompound();
}

std::int32_t CTransProxy::GetWordCount() const {
    return item_ != nullptr ? item_->GetWordCount() : 0;
}

bool CTransProxy::IsAttr(const CAccessPath& path, const CAttrOperand& operand) const {
    return item_ != nullptr && item_->IsAttr(path, operand);
}

bool CTransProxy::HasAttr(const CAccessPath& path, const CAttrOperand& operand) const {
    return item_ != nullptr && item_->HasAttr(path, operand);
}

void CTransProxy::SetAttr(const CAccessPath& path, const CAttrOperand& operand) {
    MakeUnique();
    if (item_ != nullptr) {
        item_->SetAttr(path, operand);
    }
}

void CTransProxy::ExcludeAttr(const CAccessPath& path, const CAttrOperand& operand) {
    MakeUnique();
    if (item_ != nullptr) {
        item_->ExcludeAttr(path, operand);
    }
}

bool CTransProxy::AssignAttr(const CAccessPath& path, const CAttrOperand& operand) {
    MakeUnique();
    // False also when no item could be obtained, in which case nothing was assigned.
    return item_ != nullptr && item_->AssignAttr(path, operand);
}

CDynString CTransProxy::ToText() const {
    return item_ != nullptr ? item_->ToText() : CDynString();
}

CAttrValue CTransProxy::GetSynthAttr(const CAccessPath& path, std::int32_t attribute) const {
    return item_ != nullptr ? item_->GetSynthAttr(path, attribute) : CAttrValue();
}

void CTransProxy::SetSynthAttr(const CAccessPath& path, std::int32_t attribute,
                               const CAttrValue& value) {
    MakeUnique();
    if (item_ != nullptr) {
        item_->SetSynthAttr(path, attribute, value);
    }
}

CTransEntryRef CTransProxy::GetEntry(const CAccessPath& path) const {
    return item_ != nullptr ? item_->GetEntry(path) : CTransEntryRef();
}

CDynString CTransProxy::GetTargetText() const {
    return item_ != nullptr ? item_->GetTargetText() : CDynString();
}

CAttrValue CTransProxy::GetStringAttr(const CAccessPath& path, std::uint8_t partOfSpeech,
                                      const CDynString& name) const {
    return item_ != nullptr ? item_->GetStringAttr(path, partOfSpeech, name) : CAttrValue();
}

std::uint8_t CTransProxy::GetPartOfSpeech(const CAccessPath& path) const {
    return item_ != nullptr ? item_->GetPartOfSpeech(path) : 0;
}

CAttrValues CTransProxy::GetAttrValuesA(const CAccessPath& path) const {
    return item_ != nullptr ? item_->GetAttrValuesA(path) : CAttrValues();
}

CAttrValues CTransProxy::GetAttrValuesB(const CAccessPath& path) const {
    return item_ != nullptr ? item_->GetAttrValuesB(path) : CAttrValues();
}

// A resolution changes the item, so a shared one is copied first, as for
// every other change; a proxy without item has nothing to resolve.
void CTransProxy::ResolveTarget(const CWordAnalyzer& analyzer) {
    // Tested before MakeUnique, which would otherwise give an empty proxy a default pair.
    if (item_ == nullptr) {
        return;
    }
    MakeUnique();
    if (item_ != nullptr) {
        item_->ResolveTarget(analyzer);
    }
}

void CTransProxy::SetFromToken(const CTransToken& token) {
    // The old item is released rather than cloned, since none of its content is kept; other
    // holders still have it. It is gone from this proxy even if the new pair cannot be made.
    Drop();
    item_ = new (std::nothrow) CTransPair;
    if (item_ == nullptr) {
        SetStatus(kStatusOutOfMemory);
        return;
    }
    item_->SetFromToken(token);
}

// A compound shared with other proxies is copied before the word is added,
// so that they keep their words.
void CTransProxy::AppendCompound(const CTransChoiceRef& word) {
    // Handled apart from MakeUnique, which would fill an empty proxy with a pair, and a pair takes
    // no words.
    if (item_ == nullptr) {
        item_ = new (std::nothrow) CCompoundTrans;
        if (item_ == nullptr) {
            SetStatus(kStatusOutOfMemory);
            return;
        }
        item_->AppendCompound(word);
        return;
    }
    // Checked before MakeUnique, so a refused call does not split off a shared item.
    if (!item_->IsCompound()) {
        ReportMessage("AppendCompound called on a non-compound type.");
        return;
    }
    MakeUnique();
    if (item_ != nullptr) {
        item_->AppendCompound(word);
    }
}

void CTransProxy::SwapSides() {
    MakeUnique();
    if (item_ != nullptr) {
        item_->SwapSides();
    }
}

std::int32_t CTransProxy::SetAttributes(const CAccessPath& path, const CAttrValues& attributes,
                                        const CAttrValues& first, const CAttrValues& second) {
    MakeUnique();
    if (item_ == nullptr) {
        // MakeUnique has just set the out-of-memory status, so this hands the failure to the
        // caller.
        return GetStatus();
    }
    return item_->SetAttributes(path, attributes, first, second);
}

void CTransProxy::SetTargetText(const CAccessPath& path, const CDynString& text,
                                const CWordAnalyzer& analyzer) {
    // Unlike ResolveTarget, an empty proxy gets a default pair here, so the text has a target
    // entry to go into.
    MakeUnique();
    if (item_ != nullptr) {
        item_->SetTargetText(path, text, analyzer);
    }
}

void CTransProxy::CollectRoots(const CAccessPath& path, CStringArray& roots) const {
    if (item_ != nullptr) {
        item_->CollectRoots(path, roots);
    }
}

void CTransProxy::SetLiteralText(const CDynString& text, std::uint8_t code) {
    MakeUnique();
    if (item_ != nullptr) {
        item_->SetLiteralText(text, code);
    }
}

CDynString CTransProxy::Describe(const CAccessPath& path) const {
    return item_ != nullptr ? item_->Describe(path) : CDynString();
}

std::int32_t CTransProxy::CountAt(const CAccessPath& path) const {
    return item_ != nullptr ? item_->CountAt(path) : 0;
}

bool CTransProxy::Matches(const CTransProxy& other, std::int32_t a, std::int32_t b) const {
    if (item_ == nullptr || other.item_ == nullptr) {
        return false;
    }
    if (item_->IsCompound()) {
        return item_->Matches(other, a, b);
    }
    if (other.item_->IsCompound()) {
        // The roles are exchanged, so the codes are too: a = 3 and b = 64 arrive there as 64 and
        // 3, each still beside its own candidate.
        return other.item_->Matches(*this, b, a);
    }
    const CAccessPath source;
    if (!IsAny(b) && other.item_->GetPartOfSpeech(source) != b) {
        return false;
    }
    if (!IsAny(a) && item_->GetPartOfSpeech(source) != a) {
        return false;
    }
    // Both sides must be read from the same vector, hence the refusal of 64 against 65. For
    // example, a = 64 with b = 3 picks the first vector, a = 3 with b = 1 the second, and a = 1
    // with b = 2 the first.
    bool first = false;
    if (a == kAnyFirstVector) {
        if (b == kAnySecondVector) {
            return false;
        }
        first = true;
    } else if (a == kAnySecondVector) {
        if (b == kAnyFirstVector) {
            return false;
        }
        first = false;
    } else if (a == kPosVerb || b == kPosVerb) {
        first = b == kAnyFirstVector;
    } else {
        first = b != kAnySecondVector;
    }
    CAttrValues mine = first ? item_->GetAttrValuesA(source) : item_->GetAttrValuesB(source);
    const CAttrValues theirs =
        first ? other.item_->GetAttrValuesA(source) : other.item_->GetAttrValuesB(source);
    // Narrows the local copy to the common bits: cells of 6 and 3 leave 2, a match, while 4 and 3
    // leave 0. Two candidates with empty vectors therefore never match.
    mine.And(theirs);
    return !mine.IsEmpty();
}
