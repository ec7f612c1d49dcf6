/*
 * Tests the table that shows a word with a movable split and inverts the part the split cuts off.
 * The fixture draws the table for "Haus" and derives the margin and character width from it, and
 * the tests turn character numbers into x positions with these. The results are read back from the
 * split position, from pixels and from the moved handler.
 */
#include "workbench/editing/inflection_table.h"

#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "platform/ui/color.h"
#include "platform/ui/resource.h"
#include "platform/ui/testing/drawing_driver.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/window.h"
#include "workbench/shell/application_base.h"

namespace {

constexpr svl::ResId kHost{svl::ResType::kWorkWindow, 1};
constexpr svl::ResId kTable = svl::ResId{svl::ResType::kControl, 1}.In(kHost);

// A table in a window, drawn in the drawing driver's fixed metrics: every
// character w pixels wide, its block ending on the base line, the line's
// descent below it blank.
class InflectionTableTest : public testing::Test {
protected:
    InflectionTableTest() {
        svl::GetResMgr().SetWindow(kHost, {"", {{0, 0}, {300, 100}}});
        svl::GetResMgr().SetWindow(kTable, {"", {{10, 10}, {200, 40}}});
        host_ = std::make_unique<svl::WorkWindow>(nullptr, kHost);
        table_ = std::make_unique<InflectionTable>(host_.get(), kTable);
        host_->Show();
        table_->SetWord("Haus", 1, false);
        table_->Update();
        // The margin is a quarter of the text height, so the expected table height of six margins
        // is one text line plus a margin above and below.
        margin_ = table_->GetTextHeight() / 4;
        width_ = table_->GetTextWidth("H");
    }

    // The x of the middle of character `i`, and of boundary `i` moved by `dx`.
    std::int32_t Middle(int i) const { return margin_ + i * width_ + width_ / 2; }
    std::int32_t Boundary(int i, int dx) const { return margin_ + i * width_ + dx; }
    // Inverted paper at character `i`, in the blank descent of the line.
    bool Inverted(int i) const {
        // The last pixel row of the text line. Its colour is compared with a pixel near the
        // table's right edge, beyond the word.
        const std::int32_t y = margin_ + table_->GetTextHeight() - 1;
        return table_->GetPixel({Middle(i), y}).GetRgbValue() !=
               table_->GetPixel({table_->GetSizePixel().width - 2, y}).GetRgbValue();
    }

    ApplicationBase application_;
    svl::testing::UiDriver driver_;
    svl::testing::DrawingDriver drawing_;
    std::unique_ptr<svl::WorkWindow> host_;
    std::unique_ptr<InflectionTable> table_;
    std::int32_t margin_ = 0;
    std::int32_t width_ = 0;
};

TEST_F(InflectionTableTest, ASplitCountedFromTheEndInvertsTheWordsEnd) {
    // One character counted from the end of four gives 4 - 1 = 3, so only the "s" is inverted.
    EXPECT_EQ(table_->GetPosition(), 3);
    EXPECT_EQ(table_->GetSizePixel().height, 6 * margin_);
    EXPECT_FALSE(Inverted(2));
    EXPECT_TRUE(Inverted(3));

    table_->MoveLeft();
    // Update paints the pending change now, so that the pixels read next show the new split.
    table_->Update();
    EXPECT_EQ(table_->GetPosition(), 2);
    EXPECT_TRUE(Inverted(2));
    EXPECT_FALSE(Inverted(1));

    table_->SetWord("Haus", 1, true);
    table_->Update();
    EXPECT_TRUE(Inverted(0)) << "from the start: the prefix is inverted";
    EXPECT_FALSE(Inverted(1));
}

TEST_F(InflectionTableTest, APointGivesTheNearestBoundaryWithinTheWord) {
    // One pixel short of the middle of a character still gives its left boundary, one pixel past
    // it the right one. Points outside the word give its ends, 0 and 4.
    struct Case {
        std::int32_t x;
        std::int32_t position;
    } cases[] = {
        {0, 0},
        {Boundary(1, width_ / 2 - 1), 1},
        {Boundary(1, width_ / 2 + 1), 2},
        {Boundary(4, 0), 4},
        {Boundary(9, 0), 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table_->PositionAt(c.x), c.position) << c.x;
    }
}

TEST_F(InflectionTableTest, AClickLeftOfTheWordSetsTheSplitToZeroAndTellsTheOwner) {
    int moved = 0;
    table_->SetMovedHdl([&] { ++moved; });
    // x = 1 lies in the left margin, before the first character.
    drawing_.Click(*table_, {1, margin_ * 2});
    EXPECT_EQ(table_->GetPosition(), 0);
    EXPECT_EQ(moved, 1);
    table_->MoveLeft();
    EXPECT_EQ(table_->GetPosition(), 0) << "never below the start";
}

} // namespace
