/*
 * Builds a punctuation leaf whose text serves both as its word on either side and as the key for
 * its code in the punctuation table.
 */
#include "model/punct_node.h"

#include "model/node_factory.h"
#include "model/punct_table.h"
#include "rulelang/vocabulary/grammar_codes.h"

CPunctNode::CPunctNode(const CDynString& text) : CTextLeafNode(text) {
    const CAttrValue word(text);
    source_.Set(kAttrWord, word);
    target_.Set(kAttrWord, word);
}

std::int32_t CPunctNode::GetNodeType() const {
    return kNodePunct;
}

std::int32_t CPunctNode::GetPunctType() const {
    return PunctTypeOf(text_);
}

CDynString CPunctNode::GetText() const {
    // A cell holding anything but text, an empty one included, falls back to the token's own text.
    const CAttrValue target = target_.Get(kAttrTargetWord);
    return target.GetKind() == CAttrValue::kKindText ? target.ToText() : text_;
}

CDynString CPunctNode::ToText() const {
    CDynString text("Punct \"");
    text.Append(text_);
    text.AppendChar('"');
    return text;
}

CNodeRef MakePunctNode(const CDynString& text) {
    return MakeNode<CPunctNode>(text);
}
