/*
 * Gives the literal text its display form and its stored fields. WriteFields puts the base's type
 * field first.
 */
#include "model/string_node.h"

#include "model/node_factory.h"
#include "rulelang/vocabulary/grammar_codes.h"

std::int32_t CStringNode::GetNodeType() const {
    return kNodeString;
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
    // The fields are taken in the order WriteFields appends them; the caller must already have
    // removed the type field.
    text_ = text.PopField();
    source_.FromText(text.PopField());
    target_.FromText(text.PopField());
}

CNodeRef MakeStringNode(const CDynString& text) {
    return MakeNode<CStringNode>(text);
}
