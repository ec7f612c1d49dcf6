#include "model/boundary_node.h"

#include "model/node_factory.h"
#include "rulelang/vocabulary/grammar_codes.h"

std::int32_t CBoundaryNode::GetNodeType() const {
    return start_ ? kNodeStart : kNodeEnd;
}

CDynString CBoundaryNode::ToText() const {
    return start_ ? CDynString("START") : CDynString("END");
}

CNodeRef MakeBoundaryNode(bool start) {
    return MakeNode<CBoundaryNode>(start);
}
