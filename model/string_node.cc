#include "model/string_node.h"

#include "model/bin_archive.h"
#include "model/node_factory.h"
#include "rulelang/vocabulary/grammar_codes.h"

std::int32_t CStringNode::GetNodeType() const {
    return kNodeString;
}

CAttrValue CStringNode::GetSynthAttr(const CAccessPath& path, std::int32_t attribute) const {
    return (path.IsTarget() ? target_ : source_).Get(attribute);
}

void CStringNode::SetSynthAttr(const CAccessPath& path, std::int32_t attribute, CAttrValue value) {
    (path.IsTarget() ? target_ : source_).Set(attribute, value);
}

CDynString CStringNode::ToText() const {
    CDynString text("String(\"");
    text.Append(text_);
    text.Append("\")");
    return text;
}

CDynString CStringNode::WriteFields() const {
    CDynString fields = CParseNode::WriteFields();
    fields.AppendField(text_);
    fields.AppendField(source_.ToText());
    fields.AppendField(target_.ToText());
    return fields;
}

void CStringNode::ReadFields(CDynString text) {
    text_ = text.PopField();
    source_.FromText(text.PopField());
    target_.FromText(text.PopField());
}

CBinArchive& CStringNode::Load(CBinArchive& archive) {
    return CParseNode::Load(archive).ReadString(text_).Read(source_).Read(target_);
}

CBinArchive& CStringNode::Save(CBinArchive& archive) const {
    return CParseNode::Save(archive).WriteString(text_).Write(source_).Write(target_);
}

CNodeRef MakeStringNode(const CDynString& text) {
    return MakeNode<CStringNode>(text);
}
