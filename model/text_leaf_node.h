#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/access_path.h"
#include "model/attr_value_map.h"
#include "model/parse_node.h"
#include "rulelang/vocabulary/attr_value.h"

// A leaf that stands for a text of the sentence, with its own source and
// target attribute cells: the common part of punctuation and string nodes.
class CTextLeafNode : public CParseNode {
public:
    // The base fields, then the text, the source map and the target map
    // (model/bin_archive.h).
    CBinArchive& Load(CBinArchive& archive) override;
    CBinArchive& Save(CBinArchive& archive) const override;
    // The target cells when the path's side is the target, the source cells
    // otherwise.
    CAttrValue GetSynthAttr(const CAccessPath& path, std::int32_t attribute) const override;
    void SetSynthAttr(const CAccessPath& path, std::int32_t attribute, CAttrValue value) override;

protected:
    // Both cell maps empty.
    explicit CTextLeafNode(const CDynString& text) : text_(text) {}

    CDynString text_;
    CAttrValueMap source_;
    CAttrValueMap target_;
};
