#pragma once

#include <cstdint>

#include "model/node_ref.h"

// The highest archive kind a node class has (model/bin_archive.h).
constexpr std::uint8_t kLastArchiveKind = 8;

// A new node of the class that stores `archiveKind` before its fields, with
// empty fields for the archive's reader to fill: 0 a plain parse node, 1 a
// word, 2 a group of node type 0 with no referent, 3 a punctuation node, 4 a
// string node, 5 an auxiliary, 6 a number, 7 a root, 8 an END boundary. An
// empty handle for any other kind and when the heap refuses the node.
CNodeRef MakeEmptyNode(std::uint8_t archiveKind);
