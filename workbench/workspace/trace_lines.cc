/*
 * Flattens a tree into a pre-order list with depths and turns that list into positioned text
 * lines, used both for drawing and for finding the node under a point. Because both go through the
 * same layout, a change to line order or height reaches them together. The vertical thumb drops
 * lines from the front of the walk, while the horizontal one only shifts the left edge. Nothing is
 * kept between calls; the tree is walked anew.
 */
#include "workbench/workspace/trace_lines.h"

#include <algorithm>
#include <string_view>

namespace {

struct WalkedNode {
    CNodeRef node;
    std::int32_t depth = 0;
};

void Walk(const CNodeRef& node, std::int32_t depth, std::vector<WalkedNode>& nodes) {
    nodes.push_back({node, depth});
    for (CNodeRef child = node.GetFirstChild(); !child.IsEmpty(); child = child.GetNextSibling())
        Walk(child, depth + 1, nodes);
}

std::vector<WalkedNode> WalkedNodes(const CNodeRef& root) {
    std::vector<WalkedNode> nodes;
    if (!root.IsEmpty())
        Walk(root, 0, nodes);
    return nodes;
}

// A node's printable form holds those of its children on further lines:
// its own is the first.
std::string FirstLine(const CDynString& text) {
    const std::string_view view = text.View();
    // Without a line break, find gives npos and substr takes the whole text.
    return std::string(view.substr(0, view.find('\n')));
}

std::int32_t FirstLineY(const TraceMeasures& measures) {
    return measures.cell_height / 8;
}

} // namespace

std::vector<CNodeRef> TreeNodesInOrder(const CNodeRef& root) {
    std::vector<CNodeRef> nodes;
    for (WalkedNode& walked : WalkedNodes(root))
        nodes.push_back(std::move(walked.node));
    return nodes;
}

std::int32_t TraceLeft(const TraceMeasures& measures, std::int32_t horizontal_thumb) {
    // With cells 10 wide, thumb 0 gives 10 and thumb 3 gives -20, so scrolled lines start left of
    // the window.
    return measures.cell_width - horizontal_thumb * measures.cell_width;
}

std::vector<TraceLine> TraceLinesOf(const TraceState& state, const TraceMeasures& measures) {
    std::vector<TraceLine> lines;
    const std::vector<WalkedNode> nodes = WalkedNodes(state.root);
    const std::int32_t x0 = TraceLeft(measures, state.horizontal_thumb);
    std::int32_t y = FirstLineY(measures);
    // A negative thumb counts as 0, and one past the last node gives no lines.
    for (std::size_t i = static_cast<std::size_t>(std::max(state.vertical_thumb, 0));
         i < nodes.size(); ++i) {
        const CNodeRef& node = nodes[i].node;
        TraceLine line;
        line.node = node;
        line.y = y;
        line.marked = node.IsSame(state.marked);
        line.current = node.IsSame(state.current);
        line.selected = node.IsSame(state.selected);
        line.address = line.marked ? "-->" : "   ";
        line.address += node.GetAddress().GetStr();
        // With x0 10, cells 10 wide and an address column of 100, the root's text starts at 100,
        // its children's at 110 and theirs at 120.
        line.text_x = x0 + (nodes[i].depth - 1) * measures.cell_width + measures.address_width;
        line.text = FirstLine(node.ToText());
        lines.push_back(std::move(line));
        y += measures.cell_height;
    }
    return lines;
}

CNodeRef TraceNodeAt(const TraceState& state, const TraceMeasures& measures, std::int32_t x,
                     std::int32_t y) {
    if (x < measures.cell_width || x >= kTraceBandRight)
        return CNodeRef();
    TraceState unscrolled = state;
    // The vertical thumb is kept, since it decides which node stands on which line.
    unscrolled.horizontal_thumb = 0;
    for (const TraceLine& line : TraceLinesOf(unscrolled, measures))
        if (y >= line.y && y < line.y + measures.cell_height)
            return line.node;
    return CNodeRef();
}
