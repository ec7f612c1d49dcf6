/*
 * Keeps the sentence-wide state of a tree, numbered node references and global cells, and prints
 * the whole tree as indented text. References are counted from 1, which leaves 0 free to report
 * failure. The archive pair puts this state after the base fields, references before globals.
 */
#include "model/root_node.h"

#include "model/bin_archive.h"
#include "model/node_factory.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

// One line of the dump: a newline, four blanks per level and the content.
void AppendLine(CDynString& text, std::int32_t depth, const CDynString& content) {
    text.AppendChar('\n');
    if (depth > 0) {
        text.Append(CDynString(' ', static_cast<std::uint32_t>(depth) * 4));
    }
    text.Append(content);
}

} // namespace

std::int32_t CRootNode::GetNodeType() const {
    return kNodeRoot;
}

std::int32_t CRootNode::SetNodeRefAttr(CNodeRef node) {
    // Taken before Add raises the count, so the first node gets 1 and sits at index 0.
    const std::int32_t number = static_cast<std::int32_t>(node_refs_.GetCount()) + 1;
    // A number whose node was not stored would name nothing now and, once
    // the emptied references fill again, some other node.
    return node_refs_.Add(node) ? number : 0;
}

CNodeRef CRootNode::GetNodeRefAttr(std::int32_t index) const {
    if (index < 1 || static_cast<std::uint32_t>(index) > node_refs_.GetCount()) {
        return CNodeRef();
    }
    return node_refs_.GetAt(static_cast<std::uint32_t>(index) - 1);
}

CAttrValue CRootNode::GetGlobal(std::int32_t index) const {
    // A negative index turns into a huge unsigned one, -1 into 4294967295, and so falls under the
    // bound check of the globals.
    return globals_.GetAt(static_cast<std::uint32_t>(index));
}

void CRootNode::SetGlobal(std::int32_t index, CAttrValue value) {
    globals_.SetAt(static_cast<std::uint32_t>(index), value);
}

CDynString CRootNode::ToText() const {
    // The walk follows the links directly and takes no references.
    CDynString text("Tree");
    std::int32_t depth = 1;
    const CParseNode* node = FirstChildNode();
    // Held apart from node because node becomes null at the end of a sibling list, and the climb
    // still needs the way up.
    const CParseNode* parent = node != nullptr ? node->ParentNode() : nullptr;
    AppendLine(text, depth, "/");
    for (;;) {
        while (node != nullptr) {
            AppendLine(text, depth, node->ToText());
            if (node->FirstChildNode() != nullptr) {
                parent = node;
                node = node->FirstChildNode();
                ++depth;
                AppendLine(text, depth, "/");
            } else {
                node = node->NextSiblingNode();
            }
        }
        // Reached when there is nothing to climb to, as with a root that has no children.
        if (parent == nullptr) {
            text.Append("error");
            return text;
        }
        node = parent;
        parent = node->ParentNode();
        // Written before depth drops, so the closing mark lines up with the "/" that opened this
        // list of children.
        AppendLine(text, depth, "\\");
        --depth;
        // Checked before moving to a sibling, so the walk stays within this root's tree.
        if (node == this) {
            return text;
        }
        node = node->NextSiblingNode();
    }
}

CBinArchive& CRootNode::Load(CBinArchive& archive) {
    return CParseNode::Load(archive).Read(node_refs_).Read(globals_);
}

CBinArchive& CRootNode::Save(CBinArchive& archive) const {
    return CParseNode::Save(archive).Write(node_refs_).Write(globals_);
}

void CRootNode::ReleaseHeldNodes() {
    CParseNode::ReleaseHeldNodes();
    // The stored references are handles too and could keep nodes alive; the global cells stay as
    // they are.
    node_refs_.Clear();
}

CNodeRef MakeRootNode() {
    return MakeNode<CRootNode>();
}
