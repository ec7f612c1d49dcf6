/*
 * Keeps a tree whose nodes are links in the chain of their siblings and also hold their own first
 * child. A node knows its parent, while the parent knows only the first child, so a change must
 * keep the chain, the parent links and the first-child pointer in step. Deleting a node deletes
 * its subtree. Advance and PreorderIndex walk by repeated calls of NextPreorder.
 */
#include "core/tree_node.h"

#include <utility>

CParentNode::~CParentNode() {
    DeleteChildren();
}

void CParentNode::DeleteChildren() {
    // The chain is taken first, so that a child's destructor finds no first
    // child to move on.
    CListNode* child = first_child_;
    first_child_ = nullptr;
    while (child != nullptr) {
        CListNode* next = child->GetNext();
        delete child;
        child = next;
    }
}

// The children go here rather than in ~CParentNode: their destructors
// reach this node through their parent links while it is still a tree node.
CTreeNode::~CTreeNode() {
    LeaveFirstChildPlace();
    parent_ = nullptr;
    DeleteChildren();
}

void CTreeNode::LeaveFirstChildPlace() {
    if (parent_ != nullptr && parent_->CParentNode::GetFirstChild() == this) {
        parent_->SetFirstChild(GetNext());
    }
}

void CTreeNode::Detach() {
    // The place is passed on before unlinking, while GetNext still gives the sibling that takes it
    // over.
    LeaveFirstChildPlace();
    CListNode::Unlink();
    parent_ = nullptr;
}

void CTreeNode::SetChildren(CTreeNode* chain) {
    SetFirstChild(chain);
    for (CTreeNode* child = chain; child != nullptr; child = child->GetNextSibling()) {
        child->parent_ = this;
    }
}

void CTreeNode::InsertBeforeSibling(CTreeNode* new_node) {
    if (new_node == nullptr) {
        return;
    }
    InsertBefore(this, new_node);
    new_node->parent_ = parent_;
    if (parent_ != nullptr && parent_->CParentNode::GetFirstChild() == this) {
        parent_->SetFirstChild(new_node);
    }
}

void CTreeNode::InsertAfterSibling(CTreeNode* new_node) {
    if (new_node == nullptr) {
        return;
    }
    InsertAfter(this, new_node);
    new_node->parent_ = parent_;
}

void CTreeNode::AppendSibling(CTreeNode* new_node) {
    if (new_node == nullptr) {
        return;
    }
    InsertAfter(GetLast(this), new_node);
    new_node->parent_ = parent_;
}

void CTreeNode::SwapWith(CTreeNode* other) {
    if (other == nullptr || other == this) {
        return;
    }
    // Both answers are taken before either pointer changes. With two siblings and this node first,
    // the first SetFirstChild would make the other look first too, and the second would undo it.
    const bool mine_first = parent_ != nullptr && parent_->CParentNode::GetFirstChild() == this;
    const bool theirs_first =
        other->parent_ != nullptr && other->parent_->CParentNode::GetFirstChild() == other;
    if (mine_first) {
        parent_->SetFirstChild(other);
    }
    if (theirs_first) {
        other->parent_->SetFirstChild(this);
    }
    Swap(other);
    std::swap(parent_, other->parent_);
}

CTreeNode* CTreeNode::GetRoot() {
    CTreeNode* node = this;
    while (node->parent_ != nullptr) {
        node = node->parent_;
    }
    return node;
}

CTreeNode* CTreeNode::NextPreorder() const {
    if (CTreeNode* child = GetFirstChild()) {
        return child;
    }
    // Without a child, climbs until some node has a next sibling. The climb does not stop at the
    // node where a walk began, so a walk can leave that subtree.
    for (const CTreeNode* node = this; node != nullptr; node = node->parent_) {
        if (CTreeNode* sibling = node->GetNextSibling()) {
            return sibling;
        }
    }
    return nullptr;
}

CTreeNode* CTreeNode::Advance(int count, bool keep_last) {
    CTreeNode* node = this;
    // With two steps left in the tree, a count of 5 gives the last node or null, as keep_last
    // says. A count of 0 or less gives this node.
    for (int step = 0; step < count; ++step) {
        CTreeNode* next = node->NextPreorder();
        if (next == nullptr) {
            return keep_last ? node : nullptr;
        }
        node = next;
    }
    return node;
}

int CTreeNode::PreorderIndex() {
    int index = 0;
    for (const CTreeNode* node = GetRoot(); node != nullptr; node = node->NextPreorder()) {
        if (node == this) {
            return index;
        }
        ++index;
    }
    return -1;
}
