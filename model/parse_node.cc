/*
 * Gives a tree node its memory, its teardown and a neutral answer to the virtual operations. A
 * kind overrides what it supports and inherits false, an empty value or no effect for the rest, so
 * callers can ask any node without testing its type first. Real work happens in the destructor,
 * the key word walk, the type field, the archive pair and ReleaseHeldNodes.
 */
#include "model/parse_node.h"

#include "model/bin_archive.h"
#include "model/tested_entries.h"

#include "core/heap_seam.h"

// Being noexcept, a null result makes the new expression yield null without running the
// constructor.
void* CParseNode::operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return HeapAllocate(bytes);
}

void CParseNode::operator delete(void* memory) noexcept {
    HeapFree(memory);
}

// The form the language calls when a constructor throws inside new (std::nothrow).
void CParseNode::operator delete(void* memory, const std::nothrow_t&) noexcept {
    HeapFree(memory);
}

CParseNode::~CParseNode() {
    parent_.Release();
    prev_.Release();
    next_.Release();
    // Detaches the children one at a time. The local handle keeps the child alive while
    // first_child_ moves on to its sibling; releasing the child's next_ before that would lose the
    // rest of the list. With its sibling link gone, a child's own destruction does not run on
    // along the chain, and a child held elsewhere survives unlinked.
    while (!first_child_.IsEmpty()) {
        const CNodeRef child = first_child_;
        first_child_ = child->next_;
        child->parent_.Release();
        child->prev_.Release();
        child->next_.Release();
    }
}

bool CParseNode::IsAttr(const CAccessPath&, const CAttrOperand&) const {
    return false;
}

bool CParseNode::ReadTestedEntries(std::uint32_t, std::int32_t, CTestedEntries& entries) const {
    entries.Clear();
    return true;
}

bool CParseNode::HasAttr(const CAccessPath&, const CAttrOperand&) const {
    return false;
}

bool CParseNode::CompareWith(CParseNode&, std::int32_t, std::int32_t) {
    return false;
}

bool CParseNode::AgreesWith(CNodeRef, std::int32_t, std::int32_t) {
    return false;
}

bool CParseNode::IsParticleOf(const CNodeRef&, const CWordAnalyzer&) const {
    return false;
}

void CParseNode::ChangeWord(const CAccessPath&, CDynString, const CWordAnalyzer&,
                            const CWordAnalyzer&) {}

void CParseNode::SetAttr(const CAccessPath&, const CAttrOperand&) {}

void CParseNode::ExcludeAttr(const CAccessPath&, const CAttrOperand&) {}

void CParseNode::SubtractAttr(const CAccessPath&, const CAttrOperand&) {}

void CParseNode::GuessAttr(const CAccessPath&, const CAttrOperand&, std::int32_t) {}

void CParseNode::Disambiguate(const CAccessPath&, const CWordAnalyzer&) {}

void CParseNode::SetPrimaryRef(const CNodeRef&) {}

void CParseNode::AddReference(const CNodeRef&) {}

CNodeRef CParseNode::GetPrimaryRef() const {
    return CNodeRef();
}

void CParseNode::RemoveReference(CNodeRef) {}

CAttrValue CParseNode::GetSynthAttr(const CAccessPath&, std::int32_t) const {
    return CAttrValue();
}

void CParseNode::SetSynthAttr(const CAccessPath&, std::int32_t, CAttrValue) {}

CAttrValue CParseNode::GetStringAttr(const CAccessPath&, std::uint8_t, const CDynString&) const {
    return CAttrValue();
}

CNodeRef CParseNode::GetTargetNode() const {
    return CNodeRef();
}

std::int32_t CParseNode::SetNodeRefAttr(CNodeRef) {
    return 0;
}

CNodeRef CParseNode::GetNodeRefAttr(std::int32_t) const {
    return CNodeRef();
}

CAttrValue CParseNode::GetGlobal(std::int32_t) const {
    return CAttrValue();
}

void CParseNode::SetGlobal(std::int32_t, CAttrValue) {}

CTransEntryRef CParseNode::GetEntry(const CAccessPath&) const {
    return CTransEntryRef();
}

CDynString CParseNode::GetTargetText() const {
    return CDynString();
}

CDynString CParseNode::ToText() const {
    return CDynString();
}

void CParseNode::SwapSides() {}

void CParseNode::CollectKeyWords(const CAccessPath& path, CStringArray& keyWords) const {
    // A leaf has no first child, so it adds nothing.
    for (CNodeRef child = first_child_; !child.IsEmpty(); child.SetToNextSiblingOf(child)) {
        child->CollectKeyWords(path, keyWords);
    }
}

void CParseNode::ChangeVerb(const CAccessPath&, CDynString, const CWordAnalyzer&) {}

CTransChoiceRef CParseNode::GetTransChoice() const {
    return CTransChoiceRef();
}

CDynString CParseNode::WriteFields() const {
    CDynString fields;
    // GetNodeType is virtual, so the number written is that of the derived kind.
    fields.AppendField(CDynString::FromLong(GetNodeType(), 0, 0, ' '));
    return fields;
}

void CParseNode::ReadFields(CDynString) {}

CBinArchive& CParseNode::Load(CBinArchive& archive) {
    // Same field order as Save, with next before prev although the members are declared the other
    // way round; changing one side alone would swap the links on reading.
    return archive.ReadInt32(reserved_word_)
        .ReadInt32(child_count_)
        .ReadObject(parent_)
        .ReadObject(next_)
        .ReadObject(prev_)
        .ReadObject(first_child_);
}

CBinArchive& CParseNode::Save(CBinArchive& archive) const {
    return archive.WriteInt32(reserved_word_)
        .WriteInt32(child_count_)
        .WriteObject(parent_)
        .WriteObject(next_)
        .WriteObject(prev_)
        .WriteObject(first_child_);
}

// Parent and child hold counted handles on one another, a cycle that keeps both alive until a link
// is given up. Unlike the destructor, this leaves the children's own links untouched.
void CParseNode::ReleaseHeldNodes() {
    parent_.Release();
    next_.Release();
    prev_.Release();
    first_child_.Release();
    child_count_ = 0;
}
