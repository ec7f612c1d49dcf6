/*
 * Implements a node that passes attribute operations on to the referents held in refs_. The mode
 * in the access path selects the referents, through ForReferents for changes and TestReferents for
 * tests. The path is handed on unchanged, so a referent that is itself a group selects again among
 * its own. CompareWith and AgreesWith take no path and go through EveryReferentPasses, which skips
 * empty slots. Mode 0 matters to GetSynthAttr and SetSynthAttr, which reach the values the group
 * keeps for itself, apart from its referents.
 */
#include "model/group_node.h"

#include "model/bin_archive.h"
#include "model/node_factory.h"
#include "model/tested_entries.h"
#include "rulelang/vocabulary/grammar_codes.h"

// refs_ starts with count 1, so even an empty `primary` keeps slot 0 in use and the first
// AddReference fills slot 1.
CGroupNode::CGroupNode(std::int32_t nodeType, const CNodeRef& primary) : node_type_(nodeType) {
    refs_.SetPrimary(primary);
}

template <typename Change>
void CGroupNode::ForReferents(const CAccessPath& path, Change change) const {
    switch (path.GetAccessMode()) {
    case CAccessPath::kAccessPrimary:
        change(CNodeRef(refs_.GetAt(0)));
        break;
    case CAccessPath::kAccessReferents:
        // The count is read again on each pass, so a change that adds or removes a referent of
        // this group moves the end of the loop.
        for (std::uint32_t slot = 0; slot < refs_.GetCount(); ++slot) {
            change(CNodeRef(refs_.GetAt(slot)));
        }
        break;
    default:
        break;
    }
}

template <typename Test> bool CGroupNode::TestReferents(const CAccessPath& path, Test test) const {
    switch (path.GetAccessMode()) {
    case CAccessPath::kAccessPrimary:
        return test(CNodeRef(refs_.GetAt(0)));
    case CAccessPath::kAccessReferents:
        for (std::uint32_t slot = 0; slot < refs_.GetCount(); ++slot) {
            // An empty slot fails the test here, unlike in EveryReferentPasses. RemoveReference
            // empties slot 0 but leaves it counted, so mode 2 tests then fail until slot 0 is
            // filled again.
            if (!test(CNodeRef(refs_.GetAt(slot)))) {
                return false;
            }
        }
        // With count 0, as ReleaseHeldNodes leaves it, the loop asks nobody, and that must not
        // pass as a yes.
        return refs_.GetCount() != 0;
    default:
        return false;
    }
}

bool CGroupNode::ReadTestedEntries(std::uint32_t side, std::int32_t accessMode,
                                   CTestedEntries& entries) const {
    switch (accessMode) {
    case CAccessPath::kAccessPrimary:
        if (const CParseNode* primary = refs_.GetAt(0).GetNode()) {
            // The mode stays 1, so a primary that is a group hands the question down to its own
            // primary.
            return primary->ReadTestedEntries(side, accessMode, entries);
        }
        entries.Clear();
        return true;
    case CAccessPath::kAccessReferents:
        // `entries` is left untouched here, so a caller must look at the result before using the
        // list.
        return false;
    default:
        entries.Clear();
        return true;
    }
}

bool CGroupNode::IsAttr(const CAccessPath& path, const CAttrOperand& operand) const {
    return TestReferents(path, [&](const CNodeRef& node) { return node.IsAttr(path, operand); });
}

bool CGroupNode::HasAttr(const CAccessPath& path, const CAttrOperand& operand) const {
    return TestReferents(path, [&](const CNodeRef& node) { return node.HasAttr(path, operand); });
}

template <typename Test> bool CGroupNode::EveryReferentPasses(Test test) const {
    bool answered = false;
    for (std::uint32_t slot = 0; slot < refs_.GetCount(); ++slot) {
        const CNodeRef node = refs_.GetAt(slot);
        if (node.IsEmpty()) {
            continue;
        }
        if (!test(node)) {
            return false;
        }
        answered = true;
    }
    return answered;
}

bool CGroupNode::CompareWith(CParseNode& other, std::int32_t a, std::int32_t b) {
    // The call goes through the handle to the node itself, so it relies on EveryReferentPasses
    // having skipped the empty slots.
    return EveryReferentPasses(
        [&](const CNodeRef& node) { return node->CompareWith(other, a, b); });
}

bool CGroupNode::AgreesWith(CNodeRef other, std::int32_t a, std::int32_t b) {
    return EveryReferentPasses([&](const CNodeRef& node) { return node.AgreesWith(other, a, b); });
}

void CGroupNode::ChangeWord(const CAccessPath& path, CDynString text,
                            const CWordAnalyzer& sourceAnalyzer,
                            const CWordAnalyzer& targetAnalyzer) {
    ForReferents(path, [&](const CNodeRef& node) {
        node.ChangeWord(path, text, sourceAnalyzer, targetAnalyzer);
    });
}

void CGroupNode::SetAttr(const CAccessPath& path, const CAttrOperand& operand) {
    ForReferents(path, [&](const CNodeRef& node) { node.SetAttr(path, operand); });
}

void CGroupNode::ExcludeAttr(const CAccessPath& path, const CAttrOperand& operand) {
    ForReferents(path, [&](const CNodeRef& node) { node.ExcludeAttr(path, operand); });
}

void CGroupNode::SubtractAttr(const CAccessPath& path, const CAttrOperand& operand) {
    ForReferents(path, [&](const CNodeRef& node) { node.SubtractAttr(path, operand); });
}

void CGroupNode::GuessAttr(const CAccessPath& path, const CAttrOperand& operand,
                           std::int32_t score) {
    ForReferents(path, [&](const CNodeRef& node) { node.GuessAttr(path, operand, score); });
}

void CGroupNode::Disambiguate(const CAccessPath& path, const CWordAnalyzer& targetAnalyzer) {
    ForReferents(path, [&](const CNodeRef& node) { node.Disambiguate(path, targetAnalyzer); });
}

void CGroupNode::ChangeVerb(const CAccessPath& path, CDynString text,
                            const CWordAnalyzer& targetAnalyzer) {
    ForReferents(path, [&](const CNodeRef& node) { node.ChangeVerb(path, text, targetAnalyzer); });
}

void CGroupNode::SetPrimaryRef(const CNodeRef& node) {
    refs_.SetPrimary(node);
}

void CGroupNode::AddReference(const CNodeRef& node) {
    refs_.Add(node);
}

CNodeRef CGroupNode::GetPrimaryRef() const {
    return refs_.GetCount() != 0 ? refs_.GetAt(0) : CNodeRef();
}

// The node is taken by value because CGroupRefs::Remove releases and shifts slots while still
// comparing against it; a reference to one of those slots would change during the loop.
void CGroupNode::RemoveReference(CNodeRef node) {
    refs_.Remove(node);
}

CAttrValue CGroupNode::GetSynthAttr(const CAccessPath& path, std::int32_t attribute) const {
    // The mark decides, not the value, so an own value equal to the default still hides the
    // primary's. Without a mark the primary is asked with the same mode 0 path.
    if (path.GetAccessMode() == CAccessPath::kAccessNode &&
        refs_.IsMarked(path.IsTarget(), attribute)) {
        return refs_.GetOwn(path.IsTarget(), attribute);
    }
    return refs_.GetAt(0).GetSynthAttr(path, attribute);
}

void CGroupNode::SetSynthAttr(const CAccessPath& path, std::int32_t attribute, CAttrValue value) {
    if (path.GetAccessMode() == CAccessPath::kAccessNode) {
        refs_.SetOwn(path.IsTarget(), attribute, value);
        return;
    }
    // Mode 2 writes to every referent, whereas GetSynthAttr in that mode reads only the primary.
    ForReferents(path, [&](const CNodeRef& node) { node.SetSynthAttr(path, attribute, value); });
}

CAttrValue CGroupNode::GetStringAttr(const CAccessPath& path, std::uint8_t partOfSpeech,
                                     const CDynString& name) const {
    return refs_.GetAt(0).GetStringAttr(path, partOfSpeech, name);
}

CDynString CGroupNode::ToText() const {
    const auto address = [](const CNodeRef& node) {
        const CDynString text = node.GetAddress();
        return text.GetLength() != 0 ? text : CDynString("Out");
    };
    CDynString text = NodeTypeName(node_type_);
    text.Append(", ref={");
    const CNodeRef& primary = refs_.GetAt(0);
    text.Append(primary.IsEmpty() ? CDynString("NONE") : address(primary));
    // Slots holding nothing, a node at 3.2, nothing and a node without an address give "ref={NONE,
    // 3.2, Out}".
    for (std::uint32_t slot = 1; slot < refs_.GetCount(); ++slot) {
        const CNodeRef& node = refs_.GetAt(slot);
        if (!node.IsEmpty()) {
            text.Append(", ");
            text.Append(address(node));
        }
    }
    text.AppendChar('}');
    return text;
}

CBinArchive& CGroupNode::Load(CBinArchive& archive) {
    // The order must match Save exactly. The stored type replaces the one given to the
    // constructor.
    return CParseNode::Load(archive).Read(refs_).ReadInt32(node_type_);
}

CBinArchive& CGroupNode::Save(CBinArchive& archive) const {
    return CParseNode::Save(archive).Write(refs_).WriteInt32(node_type_);
}

void CGroupNode::ReleaseHeldNodes() {
    CParseNode::ReleaseHeldNodes();
    // Count 0 releases all eight slots but keeps the group's own values and marks. A later
    // AddReference would fill slot 0 and so become the primary.
    refs_.SetCount(0);
}

CNodeRef MakeGroupNode(std::int32_t nodeType, const CNodeRef& primary) {
    return MakeNode<CGroupNode>(nodeType, primary);
}
