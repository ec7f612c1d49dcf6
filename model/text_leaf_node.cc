/*
 * Archives a text leaf and sends attribute access to the source or target cells by the path's
 * side.
 */
#include "model/text_leaf_node.h"

#include "model/bin_archive.h"

CBinArchive& CTextLeafNode::Load(CBinArchive& archive) {
    // The chained calls fix the field order, which must match Save, or later fields are read from
    // the wrong place.
    return CParseNode::Load(archive).ReadString(text_).Read(source_).Read(target_);
}

CBinArchive& CTextLeafNode::Save(CBinArchive& archive) const {
    return CParseNode::Save(archive).WriteString(text_).Write(source_).Write(target_);
}

CAttrValue CTextLeafNode::GetSynthAttr(const CAccessPath& path, std::int32_t attribute) const {
    return (path.IsTarget() ? target_ : source_).Get(attribute);
}

void CTextLeafNode::SetSynthAttr(const CAccessPath& path, std::int32_t attribute,
                                 CAttrValue value) {
    (path.IsTarget() ? target_ : source_).Set(attribute, value);
}
