// The editing operations of CNodeRef. Each works on a copy of the handle and
// keeps local handles on the neighbours it relinks: the handle it was called
// on may be one of the links it rewrites, and a node must not look
// unreferenced (only its children's parent links left) halfway through.

#include "model/node_ref.h"

#include "model/parse_node.h"

void CNodeRef::Detach() const {
    if (node_ == nullptr || node_->parent_.IsEmpty()) {
        return;
    }
    const CNodeRef self = *this;
    const CNodeRef parent = self->parent_;
    const CNodeRef previous = self->prev_;
    const CNodeRef next = self->next_;
    --parent->child_count_;
    self->parent_.Release();
    if (parent->first_child_.IsSame(self)) {
        parent->first_child_ = next;
    }
    if (!previous.IsEmpty()) {
        previous->next_ = next;
    }
    if (!next.IsEmpty()) {
        next->prev_ = previous;
    }
    self->prev_.Release();
    self->next_.Release();
}

void CNodeRef::Delete() const {
    if (node_ == nullptr) {
        return;
    }
    const CNodeRef self = *this;
    CNodeRef ancestor = self->parent_;
    self.Detach();
    while (!ancestor.IsEmpty()) {
        ancestor->RemoveReference(self);
        ancestor = ancestor->parent_;
    }
}

void CNodeRef::InsertAfter(CNodeRef node) const {
    // A node put next to itself stays where it is (deleting it first would
    // leave it with no place to go).
    if (node_ == nullptr || node.IsEmpty() || node.IsSame(*this)) {
        return;
    }
    const CNodeRef self = *this;
    if (!node->parent_.IsEmpty()) {
        node.Delete();
    }
    const CNodeRef parent = self->parent_;
    // A top node gets no siblings; a node inside the inserted one's subtree
    // would make the tree a cycle.
    if (parent.IsEmpty() || LiesWithin(parent.node_, node.node_)) {
        return;
    }
    ++parent->child_count_;
    const CNodeRef next = self->next_;
    node->next_ = next;
    node->parent_ = parent;
    node->prev_ = self;
    self->next_ = node;
    if (!next.IsEmpty()) {
        next->prev_ = node;
    }
}

void CNodeRef::InsertBefore(CNodeRef node) const {
    if (node_ == nullptr || node.IsEmpty() || node.IsSame(*this)) {
        return;
    }
    const CNodeRef self = *this;
    if (!node->parent_.IsEmpty()) {
        node.Delete();
    }
    const CNodeRef parent = self->parent_;
    if (parent.IsEmpty() || LiesWithin(parent.node_, node.node_)) {
        return;
    }
    ++parent->child_count_;
    const CNodeRef previous = self->prev_;
    node->next_ = self;
    node->parent_ = parent;
    node->prev_ = previous;
    self->prev_ = node;
    if (!previous.IsEmpty()) {
        previous->next_ = node;
    } else if (parent->first_child_.IsSame(self)) {
        parent->first_child_ = node;
    }
}

void CNodeRef::PrependChild(CNodeRef node) const {
    if (node_ == nullptr || node.IsEmpty()) {
        return;
    }
    const CNodeRef self = *this;
    const CNodeRef first = self->first_child_;
    if (!first.IsEmpty()) {
        first.InsertBefore(node);
        return;
    }
    if (!node->parent_.IsEmpty()) {
        node.Delete();
    }
    if (LiesWithin(self.node_, node.node_)) {
        return;
    }
    ++self->child_count_;
    self->first_child_ = node;
    node->parent_ = self;
    node->prev_.Release();
    node->next_.Release();
}

void CNodeRef::AppendChild(CNodeRef node) const {
    if (node_ == nullptr || node.IsEmpty()) {
        return;
    }
    const CNodeRef last = GetLastChild();
    if (!last.IsEmpty()) {
        last.InsertAfter(node);
    } else {
        PrependChild(node);
    }
}
