#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/node_ref.h"

// The measures a trace view draws its tree with: W, the width of the
// address column ("X.X.X.X.X.X.X.X.X.X"), and one character cell (the size
// of "XX").
struct TraceMeasures {
    std::int32_t address_width = 0;
    std::int32_t cell_width = 0;
    std::int32_t cell_height = 0;
};

// The bands of the lines (clicks, the selection's inversion) reach this far
// right.
constexpr std::int32_t kTraceBandRight = 32000;

// One node's line of the trace view: its address column ("-->" or three
// blanks, then the dotted child indexes) at x0, its printable form at
// `text_x`, and how it is shown.
struct TraceLine {
    CNodeRef node;
    std::int32_t y = 0;
    std::string address;
    std::int32_t text_x = 0;
    std::string text;
    // The node the rules look at: drawn emphasised.
    bool current = false;
    // The node the next instruction tests: its address has the arrow.
    bool marked = false;
    // The node whose details are shown: its band is inverted.
    bool selected = false;
};

// What a trace view shows of a tree, and where.
struct TraceState {
    CNodeRef root;
    CNodeRef current;
    CNodeRef marked;
    CNodeRef selected;
    // The scroll bars' thumbs: character cells across, lines down.
    std::int32_t horizontal_thumb = 0;
    std::int32_t vertical_thumb = 0;
};

// The nodes of the tree in pre-order from the root, root included.
std::vector<CNodeRef> TreeNodesInOrder(const CNodeRef& root);

// The left edge of the lines: one cell, less the cells scrolled across.
std::int32_t TraceLeft(const TraceMeasures& measures, std::int32_t horizontal_thumb);

// The lines of every node after the first `vertical_thumb` of the walk
// (a node's text is the first line of its printable form),
// from y = cell height / 8 down one cell height each; the address column
// at x0 = TraceLeft, a node's text at x0 + W + (depth - 1) cells, the root
// at depth 0. None without a tree.
std::vector<TraceLine> TraceLinesOf(const TraceState& state, const TraceMeasures& measures);

// The node whose band holds the point (pixels): the bands are the lines
// as TraceLinesOf lays them out without the horizontal scroll, from x =
// one cell to the far right; empty when no band holds it.
CNodeRef TraceNodeAt(const TraceState& state, const TraceMeasures& measures, std::int32_t x,
                     std::int32_t y);
