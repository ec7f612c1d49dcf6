/*
 * Computes the geometry of the tabs and their page frame as lists of coloured lines, without
 * drawing anything. Rectangles are first turned into inclusive edges, from which the outlines are
 * built. The order of a list matters: it is the drawing order, and later lines cover earlier ones
 * where they cross.
 */
#include "workbench/shell/tab_outline.h"

namespace {

void Add(std::vector<TabLine>& lines, svl::ColorName color, std::int32_t x1, std::int32_t y1,
         std::int32_t x2, std::int32_t y2) {
    lines.push_back({svl::Color(color), {x1, y1}, {x2, y2}});
}

} // namespace

TabEdges EdgesOf(const svl::Rectangle& rectangle) {
    // The last pixel belongs to the rectangle: x 10 with width 80 gives right 89.
    return {rectangle.position.x, rectangle.position.y,
            rectangle.position.x + rectangle.size.width - 1,
            rectangle.position.y + rectangle.size.height - 1};
}

std::vector<TabLine> PlainTabLines(const TabEdges& tab) {
    const std::int32_t L = tab.left;
    const std::int32_t T = tab.top;
    const std::int32_t R = tab.right;
    const std::int32_t B = tab.bottom;
    // The chamfer's size: a tab with top 0 and bottom 23 is 24 high, so k is 6 and each corner is
    // cut by 6 pixels both ways.
    const std::int32_t k = (B - T + 1) / 4;
    std::vector<TabLine> lines;
    // The highlight and shadow run one pixel inside the black outline that follows.
    Add(lines, kTabHighlight, L + 1, B, L + 1, T + k + 1);
    Add(lines, kTabHighlight, L + 1, T + k + 1, L + k + 1, T + 1);
    Add(lines, kTabHighlight, L + k + 1, T + 1, R - k - 1, T + 1);
    Add(lines, kTabShadow, R - k - 1, T + 1, R - 1, T + k + 1);
    Add(lines, kTabShadow, R - 1, T + k + 1, R - 1, B);
    Add(lines, kTabOutline, L, B, L, T + k);
    Add(lines, kTabOutline, L, T + k, L + k, T);
    Add(lines, kTabOutline, L + k, T, R - k, T);
    Add(lines, kTabOutline, R - k, T, R, T + k);
    Add(lines, kTabOutline, R, T + k, R, B);
    return lines;
}

std::vector<TabLine> JoinedFrameLines(const TabEdges& tab, const TabEdges& frame) {
    const std::int32_t L = tab.left;
    const std::int32_t T = tab.top;
    const std::int32_t R = tab.right;
    const std::int32_t k = (tab.bottom - T + 1) / 4;
    const std::int32_t FL = frame.left;
    const std::int32_t FT = frame.top;
    const std::int32_t FR = frame.right;
    const std::int32_t FB = frame.bottom;
    std::vector<TabLine> lines;
    // Three pixels of the face across the frame's top open the tab into
    // the page.
    for (std::int32_t y = FT; y <= FT + 2; ++y) {
        // These come first, so that the borders added below stay visible where they cross the
        // opened rows.
        Add(lines, kTabFace, L, y, R, y);
    }
    // Two nested highlights, 1 and 2 pixels inside the outline, each run from the frame's bottom
    // left up to the tab and round to its top right.
    for (std::int32_t in = 1; in <= 2; ++in) {
        Add(lines, kTabHighlight, FL + in, FB - in, FL + in, FT + in);
        Add(lines, kTabHighlight, FL + in, FT + in, L + in, FT + in);
        Add(lines, kTabHighlight, L + in, FT + in, L + in, T + k + in);
        Add(lines, kTabHighlight, L + in, T + k + in, L + k + in, T + in);
        Add(lines, kTabHighlight, L + k + in, T + in, R - k - in, T + in);
    }
    Add(lines, kTabShadow, R - k - 1, T + 1, R - 1, T + k + 1);
    // A second diagonal, one pixel to the right, fills the gap that the one before leaves beside
    // the black chamfer.
    Add(lines, kTabShadow, R - k, T + 1, R - 1, T + k);
    Add(lines, kTabShadow, R - 1, T + k + 1, R - 1, FT + 1);
    // When the tab reaches the frame's right edge, no piece of the frame's top is left there to
    // draw.
    if (R < FR) {
        Add(lines, kTabHighlight, R - 1, FT + 1, FR - 1, FT + 1);
    }
    Add(lines, kTabShadow, FR - 1, FT + 1, FR - 1, FB - 1);
    Add(lines, kTabShadow, FR - 1, FB - 1, FL + 1, FB - 1);
    Add(lines, kTabShadow, R - k - 2, T + 2, R - 2, T + k + 2);
    Add(lines, kTabShadow, R - 2, T + k + 2, R - 2, FT + 2);
    if (R < FR) {
        Add(lines, kTabHighlight, R - 2, FT + 2, FR - 2, FT + 2);
    }
    Add(lines, kTabShadow, FR - 2, FT + 2, FR - 2, FB - 2);
    Add(lines, kTabShadow, FR - 2, FB - 2, FL + 2, FB - 2);
    const svl::Point outline[] = {{FL, FB},   {FL, FT},   {L, FT},    {L, T + k},
                                  {L + k, T}, {R - k, T}, {R, T + k}, {R, FT},
                                  {FR, FT},   {FR, FB},   {FL, FB}};
    // Eleven points make ten lines, and the last point repeats the first to close the outline.
    for (std::size_t i = 0; i + 1 < std::size(outline); ++i) {
        Add(lines, kTabOutline, outline[i].x, outline[i].y, outline[i + 1].x, outline[i + 1].y);
    }
    return lines;
}

svl::Point TabLabelPosition(svl::Size tab, svl::Size text, bool selected) {
    // In an 80 by 24 tab, a text of 40 by 12 starts at (22, 4), or at (18, 8) when selected. A
    // text wider than the tab by more than 4 pixels gets a negative x.
    const svl::Point centred{(tab.width - text.width + 4) / 2, (tab.height - text.height - 4) / 2};
    return selected ? svl::Point{centred.x - 4, centred.y + 4} : centred;
}
