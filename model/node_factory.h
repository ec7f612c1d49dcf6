#pragma once

#include <new>
#include <utility>

#include "model/node_ref.h"
#include "model/parse_node.h"

// The one way parse nodes are made: a new node of kind `Node` built from
// `args` and handed to a new handle, its only reference (count 1). An empty
// handle when the heap refuses the node.
template <typename Node, typename... Args> CNodeRef MakeNode(Args&&... args) {
    CNodeRef handle;
    handle.SetNode(new (std::nothrow) Node(std::forward<Args>(args)...));
    return handle;
}
