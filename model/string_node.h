#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/node_ref.h"
#include "model/text_leaf_node.h"

// A literal text that the rules put into the tree unchanged (node type 56),
// with source and target attribute cells that start empty. A tree's text
// form (tree_text.h) is such a node standing for the whole tree.
//
// Made by MakeStringNode only.
class CStringNode : public CTextLeafNode {
public:
    explicit CStringNode(const CDynString& text) : CTextLeafNode(text) {}

    // Archive kind 4; the fields of a text leaf.
    std::uint8_t GetArchiveKind() const override { return 4; }
    // 56.
    std::int32_t GetNodeType() const override;
    // The text.
    CDynString GetText() const override { return text_; }
    // "String(" and the text between double quotes, then ")".
    CDynString ToText() const override;
    // Four length-tagged fields: "56", the text, the source cells' text
    // form and the target cells' (CAttrValueMap::ToText).
    CDynString WriteFields() const override;
    // Reads the three fields after the type field: the text, the source
    // cells, the target cells. Missing fields read as empty.
    void ReadFields(CDynString text) override;
};

// A new string node of `text`; an empty handle when the heap refuses.
CNodeRef MakeStringNode(const CDynString& text);
