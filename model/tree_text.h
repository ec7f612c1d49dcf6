#pragma once

#include "core/dyn_string.h"
#include "model/node_ref.h"

// The text form of a tree: a string node that stands for the tree, whose
// WriteFields is the text (four fields: "56", the words, the source and the
// target attribute cells).

// A new string node standing for the tree of `node`: its text the words of
// the word and number nodes of the subtree (`node` itself and every
// descendant, in document order; each its source "Word"), joined by
// blanks; when `node` is itself a string node (a tree read back from its
// text), that node's text. Its attribute cells are those of `node` on both
// sides, all but the node-reference attributes 28 to 31. An empty handle
// when `node` is empty or the string node cannot be made.
CNodeRef FlattenTree(const CNodeRef& node);

// Reads a tree's text form into `cell`: a string node with the text and the
// attribute cells of the text. The cell is released first and stays empty
// when the string node cannot be made or the text is of another node type;
// the latter is reported ("not supported yet").
void ReadTreeText(const CDynString& text, CNodeRef& cell);
