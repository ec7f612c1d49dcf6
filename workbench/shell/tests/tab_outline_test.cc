#include "workbench/shell/tab_outline.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

bool Has(const std::vector<TabLine>& lines, const TabLine& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TabLine Line(svl::ColorName color, std::int32_t x1, std::int32_t y1, std::int32_t x2,
             std::int32_t y2) {
    return {svl::Color(color), {x1, y1}, {x2, y2}};
}

TEST(TabOutlineTest, APlainTabIsChamferedByAQuarterOfItsHeightAndOpenBelow) {
    // Left 10, top 4, 40 wide, 20 high: right 49, bottom 23, chamfer 5.
    const std::vector<TabLine> lines = PlainTabLines(EdgesOf({{10, 4}, {40, 20}}));
    EXPECT_TRUE(Has(lines, Line(kTabOutline, 10, 23, 10, 9)));
    EXPECT_TRUE(Has(lines, Line(kTabOutline, 10, 9, 15, 4)));
    EXPECT_TRUE(Has(lines, Line(kTabOutline, 15, 4, 44, 4)));
    EXPECT_TRUE(Has(lines, Line(kTabOutline, 44, 4, 49, 9)));
    EXPECT_TRUE(Has(lines, Line(kTabOutline, 49, 9, 49, 23)));
    EXPECT_TRUE(Has(lines, Line(kTabHighlight, 11, 23, 11, 10)));
    EXPECT_TRUE(Has(lines, Line(kTabShadow, 48, 10, 48, 23)));
    for (const TabLine& line : lines) {
        EXPECT_FALSE(line.from.y == 23 && line.to.y == 23) << "no bottom edge";
    }
}

TEST(TabOutlineTest, TheFrameTopRightOfASelectedTabIsDrawnOnlyShortOfTheFrameEdge) {
    struct Case {
        svl::Rectangle tab;
        bool top_right_drawn;
    };
    // The frame: left 0, top 20, right 99, bottom 79.
    const TabEdges frame = EdgesOf({{0, 20}, {100, 60}});
    for (const Case& c : {Case{{{0, 0}, {40, 20}}, true}, Case{{{60, 0}, {40, 20}}, false}}) {
        const TabEdges tab = EdgesOf(c.tab);
        const std::vector<TabLine> lines = JoinedFrameLines(tab, frame);
        const bool drawn = Has(lines, Line(kTabHighlight, tab.right - 1, 21, 98, 21)) &&
                           Has(lines, Line(kTabHighlight, tab.right - 2, 22, 97, 22));
        EXPECT_EQ(drawn, c.top_right_drawn) << tab.left;
        // The outline runs from the frame's left edge along its top to the
        // tab, round the tab, and on to the frame's right edge.
        EXPECT_TRUE(Has(lines, Line(kTabOutline, 0, 20, tab.left, 20)));
        EXPECT_TRUE(Has(lines, Line(kTabOutline, tab.right, 20, 99, 20)));
        EXPECT_TRUE(Has(lines, Line(kTabOutline, 99, 79, 0, 79)));
        // The face across the frame's top opens the tab into the page, and
        // is drawn before the outline that closes the frame beside it.
        const auto face =
            std::find(lines.begin(), lines.end(), Line(kTabFace, tab.left, 21, tab.right, 21));
        const auto outline =
            std::find(lines.begin(), lines.end(), Line(kTabOutline, 0, 20, tab.left, 20));
        EXPECT_LT(face, outline);
    }
}

TEST(TabOutlineTest, TheLabelSitsOffCentreAndMovesWhenSelected) {
    EXPECT_EQ(TabLabelPosition({60, 24}, {30, 12}, false), (svl::Point{17, 4}));
    EXPECT_EQ(TabLabelPosition({60, 24}, {30, 12}, true), (svl::Point{13, 8}));
}

} // namespace
