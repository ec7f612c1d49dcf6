/*
 * Moves a position through a parse tree by following the parent, sibling and child links of node
 * handles. The current node and the position are read together: the same node means different
 * places on it, inside it or after it. Most moves go through MoveTo, which leaves the cursor alone
 * when a link is empty, so the caller can then change only the position. Advance builds a
 * pre-order walk from the same links and uses the container as its upper bound when climbing.
 */
#include "model/node_cursor.h"

#include <utility>

CNodeCursor::CNodeCursor(const CNodeRef& container, const CNodeRef& start) : container_(container) {
    if (container_.IsEmpty()) {
        status_ = kStatusBadMove;
    }
    if (!start.IsEmpty()) {
        current_ = start;
        position_ = kInsideNode;
    } else {
        Reset();
    }
}

CNodeRef CNodeCursor::GetNode() const {
    return position_ == kOnNode ? current_ : CNodeRef();
}

void CNodeCursor::SetCurrentNode(const CNodeRef& node) {
    current_ = node;
    position_ = kOnNode;
}

// Takes the handle by value, so the target is already held when the old current node is let go.
// The unchanged cursor on failure lets callers chain attempts with ||.
bool CNodeCursor::MoveTo(CNodeRef node) {
    if (node.IsEmpty()) {
        return false;
    }
    current_ = std::move(node);
    return true;
}

void CNodeCursor::Reset() {
    if (MoveTo(container_.GetFirstChild())) {
        position_ = kOnNode;
    } else {
        current_ = container_;
        position_ = kInsideNode;
    }
}

void CNodeCursor::DescendInto() {
    if (position_ == kInsideNode) {
        status_ = kStatusBadMove;
        return;
    }
    position_ = MoveTo(current_.GetFirstChild()) ? kOnNode : kInsideNode;
}

void CNodeCursor::AscendToParent() {
    if (position_ == kInsideNode) {
        position_ = kOnNode;
    } else {
        current_ = current_.GetParent();
    }
}

void CNodeCursor::Next() {
    if (position_ == kInsideNode) {
        if (MoveTo(current_.GetFirstChild())) {
            position_ = kOnNode;
        }
    } else if (position_ == kOnNode && !MoveTo(current_.GetNextSibling())) {
        position_ = kAfterLast;
    }
}

void CNodeCursor::Prev() {
    if (position_ == kAfterLast) {
        position_ = kOnNode;
    } else if (position_ == kOnNode) {
        StepBack();
    }
}

void CNodeCursor::StepBack() {
    if (MoveTo(current_.GetPrevSibling())) {
        position_ = kOnNode;
    } else {
        // For a node without a parent this leaves current_ empty, and Advance then answers false.
        current_ = current_.GetParent();
        position_ = kInsideNode;
    }
}

void CNodeCursor::InsertNode(const CNodeRef& node) {
    if (node.IsEmpty()) {
        return;
    }
    if (position_ == kInsideNode) {
        current_.PrependChild(node);
        current_ = current_.GetFirstChild();
    } else {
        current_.InsertAfter(node);
        // Passing current_ as its own source works because the sibling's pointer is read before
        // SetNode replaces the handle.
        current_.SetToNextSiblingOf(current_);
    }
    position_ = kOnNode;
}

CNodeRef CNodeCursor::NodeAtPosition(const CNodePosition& position) const {
    return NodeAtOrdinals(position.GetOrdinals());
}

CNodeRef CNodeCursor::NodeAtOrdinals(std::span<const std::uint8_t> ordinals) const {
    if (position_ != kOnNode) {
        return CNodeRef();
    }
    // The cursor's own handle keeps the tree while the walk takes no
    // reference; the node found gets one.
    CParseNode* node = current_.GetNode();
    for (std::uint32_t level = 0; level < ordinals.size(); ++level) {
        if (level > 0) {
            node = CNodeRef::FirstChildOf(node);
        }
        // Counting from 1 makes ordinals 0 and 1 both stay put. Ordinals {2, 3} take one sibling
        // step, go down to the first child, then take two sibling steps.
        for (std::uint32_t step = 1; step < ordinals[level]; ++step) {
            node = CNodeRef::NextSiblingOf(node);
            if (node == nullptr) {
                return CNodeRef();
            }
        }
    }
    return CNodeRef(node);
}

CNodeRef CNodeCursor::ReleaseNodeAt(const CNodePosition& position) {
    CNodeRef node = NodeAtPosition(position);
    if (node.IsEmpty()) {
        return node;
    }
    // StepBack reads the node's sibling and parent links, so it has to run before Detach takes the
    // node out.
    if (node.IsSame(current_)) {
        StepBack();
    }
    node.Detach();
    return node;
}

bool CNodeCursor::Advance() {
    // A walk that has lost its node (an empty container, a climb out of the
    // tree) is over, whatever the position says.
    if (current_.IsEmpty()) {
        return false;
    }
    switch (position_) {
    case kOnNode:
        if (MoveTo(current_.GetFirstChild()) || MoveTo(current_.GetNextSibling())) {
            return true;
        }
        // The parent is tested before each climb, so the climb stops on a child of the container.
        // If the container holds A and B, and A holds A1, the step from A1 climbs to A and moves
        // on to B.
        while (!current_.IsEmpty() && !current_.GetParent().IsSame(container_)) {
            current_ = current_.GetParent();
            if (MoveTo(current_.GetNextSibling())) {
                return true;
            }
        }
        return false;
    case kInsideNode:
        // The result can be ignored: without a child current_ stays, and the cursor then stands on
        // that node itself.
        MoveTo(current_.GetFirstChild());
        position_ = kOnNode;
        return true;
    case kAfterLast:
        if (current_.GetParent().IsSame(container_)) {
            return false;
        }
        current_ = current_.GetParent();
        position_ = kOnNode;
        return true;
    default:
        return false;
    }
}
