#pragma once

// A node of an intrusive doubly linked list: any object derived from it can
// be put into a list without a separate container, and destroying it takes
// it out of its list. A list has no head object of its own; any node stands
// for the list it is in, and code that needs a fixed anchor keeps a bare
// CListNode as its head. Lists are linear: the first node has no previous
// node and the last no next one.
class CListNode {
public:
    CListNode() = default;
    CListNode(const CListNode&) = delete;
    CListNode& operator=(const CListNode&) = delete;
    // Unlinks the node.
    virtual ~CListNode();

    virtual bool IsValid() const { return true; }
    // Joins the node's two neighbours to each other and clears its own links.
    virtual void Unlink();

    // Links `new_node` right after / right before `node`. Either argument
    // null: nothing happens. REQUIRES: `new_node` is in no list.
    static void InsertAfter(CListNode* node, CListNode* new_node);
    static void InsertBefore(CListNode* node, CListNode* new_node);
    // Links `new_node` after the last node of this node's list.
    // REQUIRES: `new_node` is in no list.
    void AppendToList(CListNode* new_node);
    // Links the first node of `chain`'s list after the last node of `list`'s
    // list and returns that last node; null when either argument is null.
    // REQUIRES: the two are different lists.
    static CListNode* Concat(CListNode* list, CListNode* chain);
    // Exchanges the places of this node and `other`, also when they are
    // neighbours or in different lists. Null or the node itself: nothing.
    void Swap(CListNode* other);

    // The first or last node of `node`'s list; null for a null node.
    static CListNode* GetFirst(CListNode* node);
    static CListNode* GetLast(CListNode* node);
    // Deletes every node of `node`'s list, from the first to the last, each
    // through its virtual destructor. REQUIRES: every node was made by new.
    static void DeleteList(CListNode* node);

    CListNode* GetNext() const { return next_; }
    CListNode* GetPrevious() const { return previous_; }

private:
    CListNode* next_ = nullptr;
    CListNode* previous_ = nullptr;
};
