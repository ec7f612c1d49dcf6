// The node operations as CNodeRef offers them: neutral answers for an empty
// handle, access paths followed from the handle's node.

#include "model/node_ref.h"

#include "model/parse_node.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

// The rules' agreement code for the person agreement that the handle decides
// itself.
constexpr std::int32_t kAgreePerson = 66;

} // namespace

// Clears the node path in the copy only, then resolves the one still in `path`. `rest` must
// therefore be a different object from `path`: were they the same, the node path would be gone
// before Resolve reads it.
CNodeRef CNodeRef::Reach(const CAccessPath& path, CAccessPath& rest) const {
    rest = path;
    rest.SetNodePath(CNodePathRef());
    return Resolve(path.GetNodePath());
}

// Both calls of `use` must return the same type for `auto` to be deduced; a `use` that returns
// nothing works too, since the result of a void call may be returned. The definition has to stand
// above its callers, because a deduced return type is unknown until the body has been seen. `use`
// has to test for null itself: it is also called for an empty handle and for a node path that
// leads nowhere.
template <typename Use> auto CNodeRef::OnReached(const CAccessPath& path, Use use) const {
    if (path.GetNodePath().IsNull()) {
        // The node itself: the path is its own rest, and nothing is copied.
        return use(node_, path);
    }
    // `use` gets only a bare pointer and a reference to these two locals. They last until it has
    // returned, so it must keep neither of them and must answer with a value that does not point
    // into `rest`.
    CAccessPath rest;
    const CNodeRef node = Reach(path, rest);
    return use(node.node_, rest);
}

// The null test comes first, so nothing is asked when there is no node, and the answer is then
// false. The lambda may capture the operand by reference because OnReached runs it before
// returning.
bool CNodeRef::IsAttr(const CAccessPath& path, const CAttrOperand& operand) const {
    return OnReached(path, [&](CParseNode* node, const CAccessPath& rest) {
        return node != nullptr && node->IsAttr(rest, operand);
    });
}

bool CNodeRef::HasAttr(const CAccessPath& path, const CAttrOperand& operand) const {
    return OnReached(path, [&](CParseNode* node, const CAccessPath& rest) {
        return node != nullptr && node->HasAttr(rest, operand);
    });
}

void CNodeRef::SetAttr(const CAccessPath& path, const CAttrOperand& operand) const {
    OnReached(path, [&](CParseNode* node, const CAccessPath& rest) {
        if (node != nullptr) {
            node->SetAttr(rest, operand);
        }
    });
}

void CNodeRef::ExcludeAttr(const CAccessPath& path, const CAttrOperand& operand) const {
    OnReached(path, [&](CParseNode* node, const CAccessPath& rest) {
        if (node != nullptr) {
            node->ExcludeAttr(rest, operand);
        }
    });
}

void CNodeRef::SubtractAttr(const CAccessPath& path, const CAttrOperand& operand) const {
    OnReached(path, [&](CParseNode* node, const CAccessPath& rest) {
        if (node != nullptr) {
            node->SubtractAttr(rest, operand);
        }
    });
}

void CNodeRef::GuessAttr(const CAccessPath& path, const CAttrOperand& operand,
                         std::int32_t score) const {
    OnReached(path, [&](CParseNode* node, const CAccessPath& rest) {
        if (node != nullptr) {
            node->GuessAttr(rest, operand, score);
        }
    });
}

void CNodeRef::Disambiguate(const CAccessPath& path, const CWordAnalyzer& targetAnalyzer) const {
    OnReached(path, [&](CParseNode* node, const CAccessPath& rest) {
        if (node != nullptr) {
            node->Disambiguate(rest, targetAnalyzer);
        }
    });
}

// An empty handle and a node path that leads nowhere give the same empty value, so the answer
// alone does not tell a caller which of the two it met.
CAttrValue CNodeRef::GetSynthAttr(const CAccessPath& path, std::int32_t attribute) const {
    return OnReached(path, [&](CParseNode* node, const CAccessPath& rest) {
        return node == nullptr ? CAttrValue() : node->GetSynthAttr(rest, attribute);
    });
}

void CNodeRef::SetSynthAttr(const CAccessPath& path, std::int32_t attribute,
                            const CAttrValue& value) const {
    OnReached(path, [&](CParseNode* node, const CAccessPath& rest) {
        if (node != nullptr) {
            node->SetSynthAttr(rest, attribute, value);
        }
    });
}

CAttrValue CNodeRef::GetStringAttr(const CAccessPath& path, std::uint8_t partOfSpeech,
                                   const CDynString& name) const {
    return OnReached(path, [&](CParseNode* node, const CAccessPath& rest) {
        return node == nullptr ? CAttrValue() : node->GetStringAttr(rest, partOfSpeech, name);
    });
}

CTransEntryRef CNodeRef::GetEntry(const CAccessPath& path) const {
    return OnReached(path, [](CParseNode* node, const CAccessPath& rest) {
        return node == nullptr ? CTransEntryRef() : node->GetEntry(rest);
    });
}

// Here and in the other queries without an access path, the handle's own node is the one asked, so
// a null test is all that is needed. A 0 does not by itself prove that the handle is empty;
// IsEmpty tells that.
std::uint8_t CNodeRef::GetArchiveKind() const {
    return node_ != nullptr ? node_->GetArchiveKind() : 0;
}

std::int32_t CNodeRef::GetNodeType() const {
    return node_ != nullptr ? node_->GetNodeType() : 0;
}

std::int32_t CNodeRef::GetPunctType() const {
    return node_ != nullptr ? node_->GetPunctType() : 0;
}

CDynString CNodeRef::GetText() const {
    return node_ != nullptr ? node_->GetText() : CDynString();
}

// Both handles are tested before `*other.node_` is formed, because the node takes the other one by
// reference and a reference cannot stand for no node.
bool CNodeRef::CompareWith(const CNodeRef& other, std::int32_t a, std::int32_t b) const {
    return node_ != nullptr && other.node_ != nullptr && node_->CompareWith(*other.node_, a, b);
}

// The person code is settled here for every kind of node, so a node's own AgreesWith does not see
// 66 when it is called through a handle, and `b` plays no part in that case. For the other codes
// an empty `other` is passed on as it is, and the node has to cope with it.
bool CNodeRef::AgreesWith(const CNodeRef& other, std::int32_t a, std::int32_t b) const {
    if (node_ == nullptr) {
        return false;
    }
    if (a != kAgreePerson) {
        return node_->AgreesWith(other, a, b);
    }
    const CAttrValue truth(static_cast<std::int32_t>(kValueTrue));
    const CAccessPath source;
    // The loop relies on the person flags having consecutive codes. One shared flag is enough: if
    // this node has the first singular and the third plural and the other has only the third
    // plural, the earlier rounds fail and the last one answers true. Two nodes whose flags do not
    // overlap end at false.
    for (std::int32_t attribute = kAttrCWFirstSingular; attribute <= kAttrCWThirdPlural;
         ++attribute) {
        // The other node is asked only when this one has the flag. An empty `other` gives the
        // empty value, which is not the number 1008, so no round can succeed.
        if (GetSynthAttr(source, attribute).Equals(truth) &&
            other.GetSynthAttr(source, attribute).Equals(truth)) {
            return true;
        }
    }
    return false;
}

bool CNodeRef::IsParticleOf(const CNodeRef& other, const CWordAnalyzer& analyzer) const {
    return node_ != nullptr && node_->IsParticleOf(other, analyzer);
}

// Does not go through OnReached: a node path inside `path` is still there when the node receives
// it, and following it is left to the node. CollectKeyWords and ChangeVerb hand their path on in
// the same way.
void CNodeRef::ChangeWord(const CAccessPath& path, const CDynString& text,
                          const CWordAnalyzer& sourceAnalyzer,
                          const CWordAnalyzer& targetAnalyzer) const {
    if (node_ != nullptr) {
        node_->ChangeWord(path, text, sourceAnalyzer, targetAnalyzer);
    }
}

void CNodeRef::SetPrimaryRef(const CNodeRef& node) const {
    if (node_ != nullptr) {
        node_->SetPrimaryRef(node);
    }
}

void CNodeRef::AddReference(const CNodeRef& node) const {
    if (node_ != nullptr) {
        node_->AddReference(node);
    }
}

CNodeRef CNodeRef::GetPrimaryRef() const {
    return node_ != nullptr ? node_->GetPrimaryRef() : CNodeRef();
}

void CNodeRef::RemoveReference(const CNodeRef& node) const {
    if (node_ != nullptr) {
        node_->RemoveReference(node);
    }
}

CNodeRef CNodeRef::GetTargetNode() const {
    return node_ != nullptr ? node_->GetTargetNode() : CNodeRef();
}

// An empty handle answers 0, and `node` is then registered nowhere.
std::int32_t CNodeRef::SetNodeRefAttr(const CNodeRef& node) const {
    return node_ != nullptr ? node_->SetNodeRefAttr(node) : 0;
}

CNodeRef CNodeRef::GetNodeRefAttr(std::int32_t index) const {
    return node_ != nullptr ? node_->GetNodeRefAttr(index) : CNodeRef();
}

CAttrValue CNodeRef::GetGlobal(std::int32_t index) const {
    return node_ != nullptr ? node_->GetGlobal(index) : CAttrValue();
}

void CNodeRef::SetGlobal(std::int32_t index, const CAttrValue& value) const {
    if (node_ != nullptr) {
        node_->SetGlobal(index, value);
    }
}

CDynString CNodeRef::GetTargetText() const {
    return node_ != nullptr ? node_->GetTargetText() : CDynString();
}

CDynString CNodeRef::ToText() const {
    return node_ != nullptr ? node_->ToText() : CDynString();
}

void CNodeRef::SwapSides() const {
    if (node_ != nullptr) {
        node_->SwapSides();
    }
}

void CNodeRef::CollectKeyWords(const CAccessPath& path, CStringArray& keyWords) const {
    if (node_ != nullptr) {
        node_->CollectKeyWords(path, keyWords);
    }
}

void CNodeRef::ChangeVerb(const CAccessPath& path, const CDynString& text,
                          const CWordAnalyzer& targetAnalyzer) const {
    if (node_ != nullptr) {
        node_->ChangeVerb(path, text, targetAnalyzer);
    }
}

CTransChoiceRef CNodeRef::GetTransChoice() const {
    return node_ != nullptr ? node_->GetTransChoice() : CTransChoiceRef();
}

CDynString CNodeRef::WriteFields() const {
    return node_ != nullptr ? node_->WriteFields() : CDynString();
}

void CNodeRef::ReadFields(const CDynString& text) const {
    if (node_ != nullptr) {
        node_->ReadFields(text);
    }
}

void CNodeRef::CombineParticle(const CAccessPath& path, const CDynString& particle,
                               const CWordAnalyzer& sourceAnalyzer,
                               const CWordAnalyzer& targetAnalyzer) const {
    // The word has to be read before ChangeWord is called to replace it. Nothing is put between
    // the parts: the particle "auf" and the word "machen" give "aufmachen". GetSynthAttr follows
    // the node path to find the word, while ChangeWord passes the same path on whole. With an
    // empty handle the text is still put together, but ChangeWord then does nothing.
    const CDynString word = particle + GetSynthAttr(path, kAttrWord).ToText();
    ChangeWord(path, word, sourceAnalyzer, targetAnalyzer);
}
