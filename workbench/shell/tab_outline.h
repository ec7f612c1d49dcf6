#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/color.h"
#include "platform/ui/geometry.h"

// One pixel-wide line of a tab's outline, in the dialog's pixels.
struct TabLine {
    svl::Color color;
    svl::Point from;
    svl::Point to;
    bool operator==(const TabLine&) const = default;
};

// The edges of a rectangle, both included: right = left + width - 1.
struct TabEdges {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

TabEdges EdgesOf(const svl::Rectangle& rectangle);

// The colours of the outlines: highlight, shadow and outline, and the
// dialog's face that opens a selected tab into its page.
constexpr svl::ColorName kTabHighlight = svl::kCol3DLight;
constexpr svl::ColorName kTabShadow = svl::kCol3DShadow;
constexpr svl::ColorName kTabOutline = svl::kColBlack;
constexpr svl::ColorName kTabFace = svl::kCol3DFace;

// A tab that is not selected: chamfered top corners (a quarter of its
// height), highlight left and top, shadow right, no bottom edge.
std::vector<TabLine> PlainTabLines(const TabEdges& tab);

// The page frame joined to its selected tab: the frame's top is open under
// the tab, whose outline runs on into the frame's. The frame's top right of
// the tab is drawn only when the tab stops short of the frame's right edge.
std::vector<TabLine> JoinedFrameLines(const TabEdges& tab, const TabEdges& frame);

// Where a tab's label of `text` starts: 2 pixels right of and above the
// centre, or 2 left of and below it when the tab is selected.
svl::Point TabLabelPosition(svl::Size tab, svl::Size text, bool selected);
