/*
 * Implements the leaf at either end of a sentence tree, whose single flag picks its node type and
 * text and follows the base fields in the archive.
 */
#include "model/boundary_node.h"

#include "model/bin_archive.h"
#include "model/node_factory.h"
#include "rulelang/vocabulary/grammar_codes.h"

std::int32_t CBoundaryNode::GetNodeType() const {
    return start_ ? kNodeStart : kNodeEnd;
}

CDynString CBoundaryNode::ToText() const {
    return start_ ? CDynString("START") : CDynString("END");
}

CBinArchive& CBoundaryNode::Load(CBinArchive& archive) {
    std::uint8_t start = 0;
    CParseNode::Load(archive).ReadByte(start);
    // Any non-zero byte counts as START, though Save writes only 1 or 0.
    start_ = start != 0;
    return archive;
}

CBinArchive& CBoundaryNode::Save(CBinArchive& archive) const {
    return CParseNode::Save(archive).WriteByte(start_ ? 1 : 0);
}

CNodeRef MakeBoundaryNode(bool start) {
    return MakeNode<CBoundaryNode>(start);
}
