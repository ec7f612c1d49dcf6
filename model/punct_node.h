#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/node_ref.h"
#include "model/text_leaf_node.h"

// A punctuation token of the sentence (node type 52): its text, with the
// source and target attribute cells. Attribute 0 ("Word") holds the text on
// both sides from the start.
//
// Made by MakePunctNode only.
class CPunctNode : public CTextLeafNode {
public:
    explicit CPunctNode(const CDynString& text);

    // Archive kind 3; the fields of a text leaf.
    std::uint8_t GetArchiveKind() const override { return 3; }
    // 52.
    std::int32_t GetNodeType() const override;
    // The code of the text in the punctuation table (PunctTypeOf); 0 when
    // it is not there.
    std::int32_t GetPunctType() const override;
    // The target "TargetWord" when it is a text value; the node's text
    // otherwise.
    CDynString GetText() const override;
    // "Punct " and the text between double quotes.
    CDynString ToText() const override;
};

// A new punctuation node of `text`; an empty handle when the heap refuses.
CNodeRef MakePunctNode(const CDynString& text);
