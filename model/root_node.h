#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/node_ref.h"
#include "model/node_ref_array.h"
#include "model/parse_node.h"
#include "model/root_globals.h"
#include "rulelang/vocabulary/attr_value.h"

// The node every sentence tree hangs below (node type 55). Besides its
// children it carries what belongs to the whole sentence: the node
// references, a numbered list of nodes that other nodes refer to (an
// auxiliary names the node it stands for this way, and the node-reference
// attributes hold such numbers), and the 32 global cells of the rules.
//
// The references hold their nodes: a registered node lives at least as long
// as the root, in the tree or out of it. Nothing removes a reference, so a
// number stays valid for the root's whole life, unless memory runs out
// (SetNodeRefAttr). There are at most CNodeRefArray::kMaxCount of them.
//
// Made by MakeRootNode only.
class CRootNode : public CParseNode {
public:
    CRootNode() = default;

    // Node type 55, archive kind 7.
    std::uint8_t GetArchiveKind() const override { return 7; }
    // The base fields, then the node references and the globals (model/bin_archive.h).
    CBinArchive& Load(CBinArchive& archive) override;
    CBinArchive& Save(CBinArchive& archive) const override;
    // The links and the node references.
    void ReleaseHeldNodes() override;
    std::int32_t GetNodeType() const override;

    // Appends `node` to the references and returns its number there (from
    // 1). When the references cannot take it, the node is not stored and
    // the answer is 0 (no number): either they hold CNodeRefArray::kMaxCount
    // nodes (status 3002, the numbers handed out stay good), or the heap
    // refused their growth, which emptied them with status 3000, so that
    // the numbers handed out before name nothing or, once the references
    // fill again, other nodes. GetNodeRefs().GetStatus() tells which.
    std::int32_t SetNodeRefAttr(CNodeRef node) override;
    // A handle on reference number `index`; empty for 0 and beyond the
    // count.
    CNodeRef GetNodeRefAttr(std::int32_t index) const override;
    // Global cell `index`: CRootGlobals::GetAt and SetAt.
    CAttrValue GetGlobal(std::int32_t index) const override;
    void SetGlobal(std::int32_t index, CAttrValue value) override;
    // The indented dump of the tree: "Tree", then one line per node, each a
    // newline, four blanks per level of depth and the node's ToText; every
    // child list is framed by a "/" line before it and a "\" line after it,
    // both at the list's depth. A root without children dumps "Tree", the
    // "/" line and "error" right after it.
    CDynString ToText() const override;

    const CNodeRefArray& GetNodeRefs() const { return node_refs_; }

private:
    CNodeRefArray node_refs_;
    CRootGlobals globals_;
};

// A new root without children, references or globals set; an empty handle
// when the heap refuses.
CNodeRef MakeRootNode();
