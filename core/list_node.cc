/*
 * Links, unlinks, exchanges and deletes nodes through their own next_ and previous_ pointers,
 * which must agree on both sides of each link. Operations on a whole list reach its ends by
 * walking from whatever node they are given, so their cost grows with its length, and in a ring
 * the walk would not end.
 */
#include "core/list_node.h"

#include <initializer_list>
#include <utility>

CListNode::~CListNode() {
    // An Unlink override in a derived class does not run here, because that part of the object is
    // already destroyed.
    CListNode::Unlink();
}

void CListNode::Unlink() {
    if (previous_ != nullptr) {
        previous_->next_ = next_;
    }
    if (next_ != nullptr) {
        next_->previous_ = previous_;
    }
    // With its links cleared the node can be inserted again, and a second Unlink changes nothing.
    next_ = nullptr;
    previous_ = nullptr;
}

void CListNode::InsertAfter(CListNode* node, CListNode* new_node) {
    if (node == nullptr || new_node == nullptr) {
        return;
    }
    new_node->previous_ = node;
    new_node->next_ = node->next_;
    // The old successor is reached through node->next_, so this must come before that link is
    // overwritten.
    if (node->next_ != nullptr) {
        node->next_->previous_ = new_node;
    }
    node->next_ = new_node;
}

void CListNode::InsertBefore(CListNode* node, CListNode* new_node) {
    if (node == nullptr || new_node == nullptr) {
        return;
    }
    new_node->next_ = node;
    new_node->previous_ = node->previous_;
    if (node->previous_ != nullptr) {
        node->previous_->next_ = new_node;
    }
    node->previous_ = new_node;
}

void CListNode::AppendToList(CListNode* new_node) {
    InsertAfter(GetLast(this), new_node);
}

CListNode* CListNode::Concat(CListNode* list, CListNode* chain) {
    if (list == nullptr || chain == nullptr) {
        return nullptr;
    }
    CListNode* last = GetLast(list);
    CListNode* first = GetFirst(chain);
    last->next_ = first;
    first->previous_ = last;
    return last;
}

void CListNode::Swap(CListNode* other) {
    if (other == nullptr || other == this) {
        return;
    }
    // Neighbours are the case the general exchange gets wrong, as each would
    // end up linked to itself: relink the run before-first-second-after as
    // before-second-first-after.
    if (next_ == other || other->next_ == this) {
        CListNode* first = next_ == other ? this : other;
        CListNode* second = first == this ? other : this;
        CListNode* before = first->previous_;
        CListNode* after = second->next_;
        second->previous_ = before;
        if (before != nullptr) {
            before->next_ = second;
        }
        second->next_ = first;
        first->previous_ = second;
        first->next_ = after;
        if (after != nullptr) {
            after->previous_ = first;
        }
        return;
    }
    std::swap(previous_, other->previous_);
    std::swap(next_, other->next_);
    // The neighbours still point at the node that left. Swapping X and Y in X-M-Y gives X the
    // previous node M and Y the next node M; the loop then points M back at both, which makes
    // Y-M-X.
    for (CListNode* node : {this, other}) {
        if (node->previous_ != nullptr) {
            node->previous_->next_ = node;
        }
        if (node->next_ != nullptr) {
            node->next_->previous_ = node;
        }
    }
}

CListNode* CListNode::GetFirst(CListNode* node) {
    if (node == nullptr) {
        return nullptr;
    }
    while (node->previous_ != nullptr) {
        node = node->previous_;
    }
    return node;
}

CListNode* CListNode::GetLast(CListNode* node) {
    if (node == nullptr) {
        return nullptr;
    }
    while (node->next_ != nullptr) {
        node = node->next_;
    }
    return node;
}

void CListNode::DeleteList(CListNode* node) {
    CListNode* current = GetFirst(node);
    while (current != nullptr) {
        // Read before the delete, after which the node's links can no longer be used.
        CListNode* next = current->next_;
        delete current;
        current = next;
    }
}
