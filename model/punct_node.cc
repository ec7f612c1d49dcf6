#include "model/punct_node.h"

#include "model/bin_archive.h"
#include "model/node_factory.h"
#include "model/punct_table.h"
#include "rulelang/vocabulary/grammar_codes.h"

CPunctNode::CPunctNode(const CDynString& text) : text_(text) {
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
    const CAttrValue target = target_.Get(kAttrTargetWord);
    return target.GetKind() == CAttrValue::kKindText ? target.ToText() : text_;
}

CAttrValue CPunctNode::GetSynthAttr(const CAccessPath& path, std::int32_t attribute) const {
    return (path.IsTarget() ? target_ : source_).Get(attribute);
}

void CPunctNode::SetSynthAttr(const CAccessPath& path, std::int32_t attribute, CAttrValue value) {
    (path.IsTarget() ? target_ : source_).Set(attribute, value);
}

CDynString CPunctNode::ToText() const {
    CDynString text("Punct \"");
    text.Append(text_);
    text.AppendChar('"');
    return text;
}

CBinArchive& CPunctNode::Load(CBinArchive& archive) {
    return CParseNode::Load(archive).ReadString(text_).Read(source_).Read(target_);
}

CBinArchive& CPunctNode::Save(CBinArchive& archive) const {
    return CParseNode::Save(archive).WriteString(text_).Write(source_).Write(target_);
}

CNodeRef MakePunctNode(const CDynString& text) {
    return MakeNode<CPunctNode>(text);
}
