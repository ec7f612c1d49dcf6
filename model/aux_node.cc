/*
 * Gives a node without source text its wording, taken from another node of the tree. The
 * constructor keeps only the number under which the root registered that node; FindTarget turns
 * the number back into a node at each question. GetText then reads an auxiliary from the target's
 * attributes or builds a pronoun, and ToText wraps the result in a label for the kind.
 */
#include "model/aux_node.h"

#include "model/bin_archive.h"
#include "model/node_factory.h"
#include "model/tree_key.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

// The subject pronoun that the person flags of the node's primary referent
// (source side) call for.
CDynString PronounFromPersons(const CNodeRef& target) {
    // The flags are read along the primary access path, not along the side 1 path that GetText
    // uses for the antecedent attributes.
    CAccessPath primary;
    primary.SetAccessMode(CAccessPath::kAccessPrimary);
    const CAttrValue truth(static_cast<std::int32_t>(kValueTrue));
    const auto is = [&](std::int32_t attribute) {
        return target.GetSynthAttr(primary, attribute).Equals(truth);
    };
    CDynString text;
    if (is(kAttrCWFirstSingular)) {
        text.Append("/I");
    }
    // A third person flag adds "you" besides its own pronoun: third singular alone builds
    // "/you/he/she", which ends as "you/he/she".
    if (is(kAttrCWSecondSingular) || is(kAttrCWSecondPlural) || is(kAttrCWThirdSingular) ||
        is(kAttrCWThirdPlural)) {
        text.Append("/you");
    }
    if (is(kAttrCWThirdSingular)) {
        text.Append("/he/she");
    }
    if (is(kAttrCWFirstPlural)) {
        text.Append("/we");
    }
    if (is(kAttrCWThirdPlural)) {
        text.Append("/they");
    }
    // Each piece brings its own slash in front, so exactly one has to go, and none when no flag
    // was set.
    if (text.GetLength() != 0 && text.CharAt(0) == '/') {
        text.Delete(0, 1);
    }
    return text;
}

} // namespace

CAuxNode::CAuxNode(const CNodeRef& root, const CNodeRef& node, std::int32_t kind) : kind_(kind) {
    if (!root.IsEmpty()) {
        index_ = root.SetNodeRefAttr(node);
    }
}

std::int32_t CAuxNode::GetNodeType() const {
    return kNodeAux;
}

CNodeRef CAuxNode::FindTarget() const {
    const CNodeRef parent(ParentNode());
    const CNodeRef root = parent.GetRoot();
    // The top of a tree need not be a root; only a root keeps the numbered references, so any
    // other top gives an empty handle.
    if (root.GetNodeType() != kNodeRoot) {
        return CNodeRef();
    }
    return root.GetNodeRefAttr(index_);
}

CNodeRef CAuxNode::GetTargetNode() const {
    return FindTarget();
}

CDynString CAuxNode::GetText() const {
    const CNodeRef target = FindTarget();
    if (kind_ != kSubjectPronoun) {
        std::int32_t attribute = kAttrAux;
        if (kind_ == kAuxiliary2) {
            attribute = kAttrAux2;
        } else if (kind_ == kAuxiliary3) {
            attribute = kAttrAux3;
        }
        const CAttrValue value = target.GetSynthAttr(CAccessPath::OnSide(1), attribute);
        // A value of another kind, such as a number, gives the empty text and not its digits.
        return value.GetKind() == CAttrValue::kKindText ? value.ToText() : CDynString();
    }
    const CAccessPath path = CAccessPath::OnSide(1);
    const CTreeKey key(target.GetSynthAttr(path, kAttrAntecedentPerson).AsNumber(),
                       target.GetSynthAttr(path, kAttrAntecedentNumber).AsNumber(),
                       target.GetSynthAttr(path, kAttrAntecedentGender).AsNumber(),
                       target.GetSynthAttr(path, kAttrAntecedentHuman).AsNumber());
    // The antecedent attributes come first; the person flags count only when the key yields no
    // label at all.
    const CDynString labels = key.ToText(kValueCaseNominative);
    return labels.GetLength() != 0 ? labels : PronounFromPersons(target);
}

CDynString CAuxNode::ToText() const {
    CDynString text;
    switch (kind_) {
    case kAuxiliary:
        text = "Auxiliary(\"";
        break;
    case kAuxiliary2:
        text = "Auxiliary2(\"";
        break;
    case kAuxiliary3:
        text = "Auxiliary3(\"";
        break;
    case kSubjectPronoun:
        text = "SubjectPPro(\"";
        break;
    default:
        break;
    }
    text.Append(GetText());
    text.Append("\")");
    return text;
}

CBinArchive& CAuxNode::Load(CBinArchive& archive) {
    // Index before kind, after the base fields: Save writes the same order, and the two must
    // change together.
    return CParseNode::Load(archive).ReadInt32(index_).ReadInt32(kind_);
}

CBinArchive& CAuxNode::Save(CBinArchive& archive) const {
    return CParseNode::Save(archive).WriteInt32(index_).WriteInt32(kind_);
}

CNodeRef MakeAuxNode(const CNodeRef& root, const CNodeRef& node, std::int32_t kind) {
    return MakeNode<CAuxNode>(root, node, kind);
}
