#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/attr_value_map.h"
#include "model/node_ref.h"
#include "model/parse_node.h"

// A literal text that the rules put into the tree unchanged (node type 56),
// with source and target attribute cells that start empty. A tree's text
// form (tree_text.h) is such a node standing for the whole tree.
//
// Made by MakeStringNode only.
class CStringNode : public CParseNode {
public:
    explicit CStringNode(const CDynString& text) : text_(text) {}

    const CAttrValueMap& GetSourceMap() const { return source_; }
    const CAttrValueMap& GetTargetMap() const { return target_; }

    // Archive kind 4.
    std::uint8_t GetArchiveKind() const override { return 4; }
    // The base fields, then the text, the source map and the target map (model/bin_archive.h).
    CBinArchive& Load(CBinArchive& archive) override;
    CBinArchive& Save(CBinArchive& archive) const override;
    // 56.
    std::int32_t GetNodeType() const override;
    // The text.
    CDynString GetText() const override { return text_; }
    // The target cells when the path's side is the target, the source cells
    // otherwise.
    CAttrValue GetSynthAttr(const CAccessPath& path, std::int32_t attribute) const override;
    void SetSynthAttr(const CAccessPath& path, std::int32_t attribute, CAttrValue value) override;
    // "String(" and the text between double quotes, then ")".
    CDynString ToText() const override;
    // Four length-tagged fields: "56", the text, the source cells' text
    // form and the target cells' (CAttrValueMap::ToText).
    CDynString WriteFields() const override;
    // Reads the three fields after the type field: the text, the source
    // cells, the target cells. Missing fields read as empty.
    void ReadFields(CDynString text) override;

private:
    CDynString text_;
    CAttrValueMap source_;
    CAttrValueMap target_;
};

// A new string node of `text`; an empty handle when the heap refuses.
CNodeRef MakeStringNode(const CDynString& text);
