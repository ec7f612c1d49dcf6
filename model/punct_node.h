#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/attr_value_map.h"
#include "model/node_ref.h"
#include "model/parse_node.h"

// A punctuation token of the sentence (node type 52): its text, with the
// source and target attribute cells. Attribute 0 ("Word") holds the text on
// both sides from the start.
//
// Made by MakePunctNode only.
class CPunctNode : public CParseNode {
public:
    explicit CPunctNode(const CDynString& text);

    const CDynString& GetOwnText() const { return text_; }
    const CAttrValueMap& GetSourceMap() const { return source_; }
    const CAttrValueMap& GetTargetMap() const { return target_; }

    // Archive kind 3.
    std::uint8_t GetArchiveKind() const override { return 3; }
    // The base fields, then the text, the source map and the target map (model/bin_archive.h).
    CBinArchive& Load(CBinArchive& archive) override;
    CBinArchive& Save(CBinArchive& archive) const override;
    // 52.
    std::int32_t GetNodeType() const override;
    // The code of the text in the punctuation table (PunctTypeOf); 0 when
    // it is not there.
    std::int32_t GetPunctType() const override;
    // The target "TargetWord" when it is a text value; the node's text
    // otherwise.
    CDynString GetText() const override;
    // The target cells when the path's side is the target, the source cells
    // otherwise.
    CAttrValue GetSynthAttr(const CAccessPath& path, std::int32_t attribute) const override;
    void SetSynthAttr(const CAccessPath& path, std::int32_t attribute, CAttrValue value) override;
    // "Punct " and the text between double quotes.
    CDynString ToText() const override;

private:
    CDynString text_;
    CAttrValueMap source_;
    CAttrValueMap target_;
};

// A new punctuation node of `text`; an empty handle when the heap refuses.
CNodeRef MakePunctNode(const CDynString& text);
