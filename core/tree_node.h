#pragma once

#include "core/list_node.h"

// A list node that owns a chain of children, linked to each other through
// their own next and previous links.
class CParentNode : public CListNode {
public:
    CParentNode() = default;
    // Deletes every child, from the first along the next links, each through
    // its virtual destructor, then unlinks the node.
    ~CParentNode() override;

    CListNode* GetFirstChild() const { return first_child_; }
    // Makes `chain` (its node and those after it) the children; earlier
    // children are forgotten, not deleted.
    void SetFirstChild(CListNode* chain) { first_child_ = chain; }

protected:
    // Deletes the children as the destructor does and leaves none.
    void DeleteChildren();

private:
    CListNode* first_child_ = nullptr;
};

// A node of a general tree: a parent node that also knows its own parent
// (null for a root). Every node of a child chain has the chain's owner as
// parent, and the owner's first child is the chain's first node. The
// operations below keep this so; the sibling links are the list links.
class CTreeNode : public CParentNode {
public:
    CTreeNode() = default;
    // Takes the node out of its parent (its next sibling becomes the first
    // child when it was the first), deletes its whole subtree and unlinks it.
    ~CTreeNode() override;

    // Detach, so that taking a tree node out of its list keeps the parent
    // right.
    void Unlink() override { Detach(); }

    // When this node is its parent's first child, the next sibling becomes
    // the first child; then the node leaves its sibling chain and its parent.
    void Detach();

    // Makes `chain` and the nodes after it the children, each with this node
    // as parent; earlier children are forgotten, not deleted.
    void SetChildren(CTreeNode* chain);

    // Link `new_node` into this node's sibling chain, before it, after it or
    // at the end, with this node's parent; inserted before a first child it
    // becomes the parent's first child. REQUIRES: `new_node` is in no list.
    void InsertBeforeSibling(CTreeNode* new_node);
    void InsertAfterSibling(CTreeNode* new_node);
    void AppendSibling(CTreeNode* new_node);

    // Exchanges the places of the two nodes in the tree, with their subtrees,
    // keeping the parents' first-child links and the nodes' parent links
    // right. REQUIRES: neither node lies in the other's subtree.
    void SwapWith(CTreeNode* other);

    CTreeNode* GetParent() const { return parent_; }
    CTreeNode* GetFirstChild() const {
        return static_cast<CTreeNode*>(CParentNode::GetFirstChild());
    }
    CTreeNode* GetNextSibling() const { return static_cast<CTreeNode*>(GetNext()); }
    CTreeNode* GetPreviousSibling() const { return static_cast<CTreeNode*>(GetPrevious()); }

    // The top of the node's tree, following parent links.
    CTreeNode* GetRoot();

    // The node after this one in pre-order: the first child; else the next
    // sibling; else the next sibling of the nearest ancestor that has one;
    // null at the end of the walk.
    CTreeNode* NextPreorder() const;

    // The node `count` pre-order steps on; this node for a count of 0 or
    // less. When the walk ends first: null, or the last node reached when
    // `keep_last` is set.
    CTreeNode* Advance(int count, bool keep_last);

    // The number of pre-order steps from the root to this node (0 for the
    // root); -1 when the walk from the root does not reach it.
    int PreorderIndex();

private:
    // When this node is its parent's first child, its next sibling takes its
    // place there.
    void LeaveFirstChildPlace();

    CTreeNode* parent_ = nullptr;
};
