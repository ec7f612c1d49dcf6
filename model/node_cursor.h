#pragma once

#include <cstdint>
#include <span>

#include "model/node_position.h"
#include "model/node_ref.h"

// A position inside a parse tree, bounded by a container node: the rule
// interpreter moves one as rules descend into groups, step over siblings,
// insert nodes and take nodes out; walks of a sentence's tree in document
// order use one too.
//
// The cursor holds two node handles, the current node and the container,
// and a position: on the current node (kOnNode), inside it before its first
// child (kInsideNode, also the place inside a node without children), or
// after it when it is the last of its siblings (kAfterLast). It owns no
// nodes and changes the tree only through the link operations of CNodeRef.
//
// Copies share the nodes and copy the position and status. Operations on a
// cursor whose current node is empty do no harm: links of an empty handle
// are empty handles.
class CNodeCursor {
public:
    enum Position : std::int32_t {
        kOnNode = 0,
        kInsideNode = 1,
        kAfterLast = 2,
    };

    // The status after a cursor was made on an empty container or asked to
    // descend from inside a node.
    static constexpr std::int32_t kStatusBadMove = 5000;

    // Status kStatusBadMove when `container` is empty. With a start node:
    // inside it. Otherwise on the container's first child, or inside the
    // container when it has none.
    CNodeCursor(const CNodeRef& container, const CNodeRef& start);

    // 0, or kStatusBadMove; nothing sets it back.
    std::int32_t GetStatus() const { return status_; }
    std::int32_t GetPosition() const { return position_; }
    const CNodeRef& GetContainer() const { return container_; }
    // A handle on the current node when on it; an empty handle elsewhere.
    CNodeRef GetNode() const;
    // The current node when on it, null elsewhere; the cursor holds it, so
    // it lives as long as the cursor stands on it.
    CParseNode* NodeHere() const { return position_ == kOnNode ? current_.GetNode() : nullptr; }
    // Stands on `node`.
    void SetCurrentNode(const CNodeRef& node);

    // On the container's first child, or inside the container when it has
    // none. The status is kept.
    void Reset();
    // From inside a node: status kStatusBadMove, nothing moves. Otherwise
    // onto the current node's first child, or inside the current node when
    // it has none.
    void DescendInto();
    // From inside a node: onto that node. Otherwise the current node becomes
    // its parent, the position kept (after the last child, the cursor is
    // then after the parent). The container is not looked at.
    void AscendToParent();
    // Inside a node: onto its first child when it has one. On a node: onto
    // its next sibling, or after it when it is the last. After the last:
    // nothing.
    void Next();
    // Inside a node: nothing. After the last: back onto it. On a node: onto
    // its previous sibling or, for a first child, inside its parent.
    void Prev();
    // Links `node` in (nothing for an empty one) and stands on it: inside a
    // node as its first child, elsewhere as the next sibling of the current
    // node (a node without parent gets no sibling; the cursor then stands on
    // the current node's next sibling, normally nothing).
    void InsertNode(const CNodeRef& node);

    // The node at `position` from the current node; an empty handle when a
    // step finds no node, and when the cursor is not on a node. Changes
    // nothing.
    CNodeRef NodeAtPosition(const CNodePosition& position) const;
    // The same for ordinals as a position holds them (at most
    // CNodePosition::kMaxLevels): the rule interpreter walks the paths in
    // its code without building a position first.
    CNodeRef NodeAtOrdinals(std::span<const std::uint8_t> ordinals) const;
    // Takes the node at `position` out of the tree (Detach) and returns it;
    // an empty handle as for NodeAtPosition. When it is the current node,
    // the cursor first steps back: onto its previous sibling or, for a first
    // child, inside its parent.
    CNodeRef ReleaseNodeAt(const CNodePosition& position);

    // One step of a pre-order walk of the container's subtree; true when
    // the cursor stands on a node of the walk (GetNode), false when the walk
    // is over. A walk: make the cursor on the container (or Reset), then
    // Advance until false.
    //
    // On a node: onto its first child, else its next sibling, else the next
    // sibling of the nearest ancestor below the container that has one;
    // false when the climb reaches a child of the container (the cursor
    // stays there) or leaves the tree. Inside a node: onto its first child,
    // or onto the node itself when it has none; true. After the last: false
    // when the parent is the container, else onto the parent (already
    // visited), true. Without a current node: false.
    bool Advance();

private:
    // From the current node: onto its previous sibling or, for a first
    // child, inside its parent.
    void StepBack();
    // Makes `node` the current node, its handle moved in, when it is one;
    // false, the cursor unchanged, for an empty handle.
    bool MoveTo(CNodeRef node);

    std::int32_t status_ = 0;
    CNodeRef current_;
    CNodeRef container_;
    std::int32_t position_ = kOnNode;
};
