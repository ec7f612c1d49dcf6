/*
 * Counts a tree's nodes in document order through child, sibling and parent links, so a deep tree
 * costs no stack.
 */
#include "model/tree_size.h"

std::uint32_t CountTreeNodes(const CNodeRef& top) {
    if (top.IsEmpty()) {
        return 0;
    }
    std::uint32_t nodes = 1;
    CNodeRef node = top.GetFirstChild();
    while (!node.IsEmpty()) {
        ++nodes;
        if (!node.GetFirstChild().IsEmpty()) {
            node = node.GetFirstChild();
            continue;
        }
        // Climbs to the nearest ancestor with a next sibling; stopping at `top` keeps its own
        // siblings uncounted.
        while (!node.IsEmpty() && !node.IsSame(top) && node.GetNextSibling().IsEmpty()) {
            node = node.GetParent();
        }
        if (node.IsEmpty() || node.IsSame(top)) {
            break;
        }
        node = node.GetNextSibling();
    }
    return nodes;
}
