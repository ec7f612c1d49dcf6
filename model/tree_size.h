#pragma once

#include <cstdint>

#include "model/node_ref.h"

// The number of nodes of the tree below `top`, `top` included; 0 for an
// empty handle. The walk follows the links, without recursion.
std::uint32_t CountTreeNodes(const CNodeRef& top);
