/*
 * Checks that a list drawn on a scrolled canvas keeps its mark, scroll bars and notifications in
 * step, and that text placement and selection marks land on exact pixels. A small list paints
 * plain rows and logs its paint, select and activate calls; the fixture gives it a view three rows
 * high and two bars, paints it once and clears the log. The tests then send keys and clicks or
 * call the canvas directly, and compare the log, the scroll offset and single pixels. The last two
 * tests leave the list out and work on a drawing context over a bare control.
 */
#include "workbench/shell/scrolled_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/testing/drawing_driver.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/window.h"
#include "workbench/shell/selection_marks.h"

namespace {

constexpr svl::ResId kFrame{svl::ResType::kWorkWindow, 500};
constexpr svl::ResId kCanvas = svl::ResId{svl::ResType::kControl, 1}.In(kFrame);
constexpr svl::ResId kVertical = svl::ResId{svl::ResType::kScrollBar, 2}.In(kFrame);
constexpr svl::ResId kHorizontal = svl::ResId{svl::ResType::kScrollBar, 3}.In(kFrame);
constexpr std::int32_t kRow = 16;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// A list of rows 16 pixels high and 48 wide, one item each; logs the calls
// of OnSelect and OnActivate and the Paint runs.
class RowList : public ScrolledCanvas {
public:
    // With `click_only` the keys move the current item without a call of OnSelect and only the
    // mouse notifies; without it the keys notify too. The tests below cover both settings.
    RowList(svl::Window* parent, std::uint16_t rows, bool click_only)
        : ScrolledCanvas(parent, kCanvas, 1, click_only), rows_(rows) {
        GetContext().SetRowHeight(kRow);
    }

    // Draws from the origin on each run, so a repaint gives the same picture. The extent must be
    // set before UpdateScrollBars, which takes the ranges from it. It is set by hand because "ab"
    // covers only 16 pixels of the 48 an item claims. The mark comes last, over the finished rows,
    // so that it inverts ink and ground together.
    void Paint(const svl::Rectangle&) override {
        log.push_back("paint");
        DrawContext& context = GetContext();
        context.SetLineStart({0, 0});
        context.SetPos({0, 0});
        for (std::uint16_t row = 0; row < rows_; ++row) {
            DrawString("ab");
            NewRow(kRow);
        }
        SetExtent({48, rows_ * kRow});
        UpdateScrollBars();
        InvertCurrentItem();
    }

    std::vector<std::string> log;
    // When set, GetItemRect leaves the caller's rectangle untouched, which stands for an item that
    // has no place on the canvas.
    bool empty_rects = false;

protected:
    std::uint16_t GetItemCount() override { return rows_; }
    // The rectangle is in list coordinates, before scrolling: item 2 gives left 0, top 32, 48 wide
    // and 16 high.
    void GetItemRect(std::uint8_t index, svl::Rectangle& rectangle) override {
        if (!empty_rects)
            rectangle = {{0, index * kRow}, {48, kRow}};
    }
    void OnSelect() override { log.push_back("select " + std::to_string(GetCurrentItem())); }
    void OnActivate() override { log.push_back("activate " + std::to_string(GetCurrentItem())); }

private:
    std::uint16_t rows_;
};

class ScrolledCanvasTest : public ::testing::Test {
protected:
    // The canvas is 64 by 48 pixels, so three rows of 16 fill its height and the 48 pixel wide
    // rows leave 16 to spare. The vertical bar stands at its right edge and the horizontal one
    // beneath it.
    ScrolledCanvasTest() {
        svl::GetResMgr().SetWindow(kFrame, {"Lista", {{0, 0}, {200, 200}}});
        svl::GetResMgr().SetWindow(kCanvas, {"", {{0, 0}, {64, 48}}});
        svl::GetResMgr().SetWindow(kVertical, {"", {{64, 0}, {16, 48}}});
        svl::GetResMgr().SetWindow(kHorizontal, {"", {{0, 48}, {64, 16}}});
    }

    // A list of `rows` with both bars attached, painted.
    std::unique_ptr<RowList> MakeList(std::uint16_t rows, bool click_only) {
        auto list = std::make_unique<RowList>(&frame_, rows, click_only);
        // The bars and line sizes go in before Update, because painting already updates the bars.
        // The log is cleared afterwards, so a test sees only the calls it causes itself.
        list->AttachScrollBar(&horizontal_, &vertical_);
        list->SetLineSizes(8, kRow);
        list->Update();
        list->log.clear();
        return list;
    }

    // The colour at the middle of the first character cell of a row, as
    // seen on the screen (the scroll offset applied).
    static std::uint32_t RowInk(const RowList& list, int row) {
        // The point is given in list coordinates: row 5 is read at y 88 even when the view is
        // scrolled to 48. White here means a marked row, as the ink of an inverted row turns
        // white.
        return list.GetPixel({3, row * kRow + 8}).GetRgbValue();
    }

    svl::Application application_;
    svl::testing::UiDriver driver_;
    svl::testing::DrawingDriver drawing_;
    // The frame is declared before the bars because they take its address as their parent, and it
    // is destroyed after them. A list made by a test is a local of that test, so it goes before
    // the frame as well.
    svl::WorkWindow frame_{nullptr, kFrame};
    svl::ScrollBar vertical_{&frame_, kVertical};
    svl::ScrollBar horizontal_{&frame_, kHorizontal};
};

TEST_F(ScrolledCanvasTest, BarsFollowTheExtent) {
    // Two rows are 32 pixels high and fit in the 48 of the view, so neither bar has anything to
    // scroll.
    const auto small = MakeList(2, false);
    EXPECT_FALSE(vertical_.IsEnabled());
    EXPECT_FALSE(horizontal_.IsEnabled());
    EXPECT_EQ(small->GetScrollOffset(), (svl::Point{0, 0}));
    const auto tall = MakeList(10, false);
    EXPECT_TRUE(vertical_.IsEnabled());
    // The range ends where the last row touches the bottom of the view: 160 - 48 = 112. The bars
    // now serve the second list, although the first one is still alive.
    EXPECT_EQ(vertical_.GetRangeMax(), 10 * kRow - 48);
    EXPECT_FALSE(horizontal_.IsEnabled());
}

TEST_F(ScrolledCanvasTest, KeysMoveTheMarkWithoutRepaintingAndClicksNotify) {
    const auto list = MakeList(3, true);
    // The current item is inverted: its ink shows white on black.
    EXPECT_EQ(RowInk(*list, 0), kWhite);
    EXPECT_NE(RowInk(*list, 1), kWhite);

    frame_.Show();
    driver_.PressKey(kCanvas, svl::KeyCode(svl::kKeyDown));
    // The inversion has to leave row 0 as well as reach row 1, so both rows are looked at.
    EXPECT_EQ(list->GetCurrentItem(), 1);
    EXPECT_NE(RowInk(*list, 0), kWhite);
    EXPECT_EQ(RowInk(*list, 1), kWhite);
    // Marking never repaints, and keys notify nothing here.
    EXPECT_TRUE(list->log.empty());

    // y is 35, inside row 2, which covers 32 to 47.
    drawing_.Click(*list, {10, 2 * kRow + 3});
    EXPECT_EQ(list->GetCurrentItem(), 2);
    // A double click first selects the item under it and then activates it, hence two entries in
    // the log for one gesture.
    drawing_.DoubleClick(*list, {10, 3});
    EXPECT_EQ(list->log, (std::vector<std::string>{"select 2", "select 0", "activate 0"}));
}

TEST_F(ScrolledCanvasTest, KeysStopAtTheEndsAndTheCurrentItemChangesNothing) {
    const auto list = MakeList(3, false);
    struct Case {
        std::uint16_t key;
        int current;
    };
    // From item 0: up stays, End goes last, down stays, left moves back.
    const std::vector<Case> cases = {
        {svl::kKeyUp, 0},       {svl::kKeyEnd, 2},    {svl::kKeyDown, 2},
        {svl::kKeyRight, 2},    {svl::kKeyLeft, 1},   {svl::kKeyHome, 0},
        {svl::kKeyPageDown, 2}, {svl::kKeyPageUp, 0}, {svl::kKeyA, 0}};
    // The cases run on one list, so each key starts from the item the case before it left. Their
    // order matters.
    for (const Case& c : cases) {
        list->KeyInput(svl::KeyEvent(0, svl::KeyCode(c.key)));
        EXPECT_EQ(list->GetCurrentItem(), c.current) << c.key;
    }
    // Nine keys give five entries: a key that leaves the item where it was notifies nothing, and
    // neither does the letter A. No "paint" appears between them, so moving the mark did not
    // redraw the list.
    EXPECT_EQ(list->log, (std::vector<std::string>{"select 2", "select 1", "select 0", "select 2",
                                                   "select 0"}));
    list->log.clear();
    const std::uint32_t before = RowInk(*list, 0);
    // Selecting the item that is current already must not invert it again, since a second
    // inversion would take the mark away.
    list->SelectItem(0, true);
    EXPECT_TRUE(list->log.empty());
    EXPECT_EQ(RowInk(*list, 0), before);
}

TEST_F(ScrolledCanvasTest, WithoutItemsTheKeysSelectNothing) {
    const auto list = MakeList(0, false);
    // These keys aim at a last or a following item, which a list of no items does not have. The
    // current item must stay 0 and not wrap below it.
    for (const std::uint16_t key : {svl::kKeyEnd, svl::kKeyDown, svl::kKeyPageDown})
        list->KeyInput(svl::KeyEvent(0, svl::KeyCode(key)));
    EXPECT_EQ(list->GetCurrentItem(), 0);
    EXPECT_TRUE(list->log.empty());
}

TEST_F(ScrolledCanvasTest, SelectingScrollsTheItemIntoViewButNeverForAnEmptyRectangle) {
    const auto list = MakeList(10, false);
    list->SelectItem(5, false);
    // Row 5 ends at 95: the view's last line.
    EXPECT_EQ(list->GetScrollOffset(), (svl::Point{0, 6 * kRow - 48}));
    // The thumb has to follow a scroll that came from a selection and not from the bar itself.
    EXPECT_EQ(vertical_.GetThumbPos(), 6 * kRow - 48);
    EXPECT_EQ(RowInk(*list, 5), kWhite);
    list->SelectItem(1, false);
    // Row 1 begins at 16, above the view that starts at 48, so the view moves up just far enough
    // to put its top at 16.
    EXPECT_EQ(list->GetScrollOffset(), (svl::Point{0, kRow}));

    // Item 9 would need the offset 160 - 48 = 112. With no rectangle to aim at, the view stays
    // where the last selection left it.
    list->empty_rects = true;
    list->SelectItem(9, false);
    EXPECT_EQ(list->GetScrollOffset(), (svl::Point{0, kRow}));
}

TEST_F(ScrolledCanvasTest, AnOutlineMarkIsItsOwnInverse) {
    const auto list = MakeList(3, false);
    list->SetMarkStyle(kMarkNone);
    list->InvertCurrentItem(); // takes the inversion away, as style 2 drew it
    list->SetMarkStyle(kMarkInvert);
    list->InvertCurrentItem();
    list->SetMarkStyle(kMarkOutline);
    // The corner is read first and only compared with itself later, so the check does not depend
    // on which ground colour the calls before it left. The outline must change the pixel once and
    // restore it when drawn again.
    const std::uint32_t corner = list->GetPixel({0, 0}).GetRgbValue();
    list->InvertCurrentItem();
    EXPECT_NE(list->GetPixel({0, 0}).GetRgbValue(), corner);
    list->InvertCurrentItem();
    EXPECT_EQ(list->GetPixel({0, 0}).GetRgbValue(), corner);
}

TEST(DrawContextTest, TextInCellsAndLinesMoveThePositionAndTheExtent) {
    svl::Application application;
    svl::testing::DrawingDriver drawing;
    svl::GetResMgr().SetWindow(kFrame, {"Celdas", {{0, 0}, {200, 200}}});
    svl::GetResMgr().SetWindow(kCanvas, {"", {{0, 0}, {100, 60}}});
    svl::WorkWindow frame(nullptr, kFrame);
    svl::DrawingControl control(&frame, kCanvas);
    DrawContext context(control);
    struct Case {
        int alignment;
        std::int32_t left;
    };
    // "abc" is 24 pixels wide in a 40 pixel cell.
    for (const Case& c : std::vector<Case>{{kCellLeft, 10}, {kCellCentre, 18}, {kCellRight, 26}}) {
        context.SetPos({10, 20});
        const svl::Rectangle covered = context.DrawStringInCell("abc", 40, c.alignment);
        EXPECT_EQ(covered, (svl::Rectangle{{c.left, 20}, {25, 17}})) << c.alignment;
        EXPECT_EQ(context.GetPos(), (svl::Point{50, 20})) << c.alignment;
    }
    context.SetPos({10, 20});
    // 7 is none of the three alignments: nothing is covered, yet the position still passes the
    // cell, so the columns after it keep their places.
    EXPECT_EQ(context.DrawStringInCell("abc", 40, 7), svl::Rectangle());
    EXPECT_EQ(context.GetPos(), (svl::Point{50, 20}));
    // A cell narrower than its text takes the text's width.
    context.DrawTextInCell("abcdef", 10, kCellLeft);
    // Six characters of 8 pixels take 48, so the position goes from 50 to 98 and not to 60.
    EXPECT_EQ(context.GetPos(), (svl::Point{98, 20}));

    LineMetrics line;
    line.Include(control.GetFontMetric());
    context.SetLineStart({4, 30});
    context.MoveToBaseline(line);
    // The line starts at 30 and the font's ascent is 12, which puts the baseline at 42.
    EXPECT_EQ(context.GetPos(), (svl::Point{4, 42}));
    context.DrawText("ab");
    context.EndLine(line, 2);
    // The next line starts 16 for the text and 2 for the added gap further down, 30 + 18 = 48, and
    // x returns to the line start. The width of the extent is 4 + 16 = 20.
    EXPECT_EQ(context.GetPos(), (svl::Point{4, 48}));
    EXPECT_EQ(context.GetExtent(), (svl::Size{20, 52}));
    context.NewRow(10);
    EXPECT_EQ(context.GetExtent(), (svl::Size{20, 78}));

    svl::Font baseline_font;
    baseline_font.SetAlign(svl::FontAlign::kBaseline);
    control.SetFont(baseline_font);
    context.SetPos({0, 40});
    // With a baseline font the position names the baseline, so the bounds begin 12 above it, at
    // 28. The call also moves the position by the 16 pixels of "ab", which is why the empty text
    // after it reports x 16, no width and the full line height.
    EXPECT_EQ(context.DrawTextBounds("ab"), (svl::Rectangle{{0, 28}, {16, 16}}));
    EXPECT_EQ(context.DrawTextBounds(""), (svl::Rectangle{{16, 28}, {0, 16}}));
}

TEST(SelectionMarksTest, HighlightAndCaretUndoThemselves) {
    svl::Application application;
    svl::testing::DrawingDriver drawing;
    svl::GetResMgr().SetWindow(kFrame, {"Marcas", {{0, 0}, {200, 200}}});
    svl::GetResMgr().SetWindow(kCanvas, {"", {{0, 0}, {100, 60}}});
    svl::WorkWindow frame(nullptr, kFrame);
    svl::DrawingControl control(&frame, kCanvas);
    DrawContext context(control);
    context.SetExtent({100, 60});
    SelectionMarks marks;
    // From x 20 on the line 0..15 to x 30 on the line 32..47.
    marks.SetAnchor(PackPoint(20, 0));
    marks.SetEnd(PackPoint(20, 16));
    marks.SetLineTop(PackPoint(30, 32));
    marks.SetLineBottom(PackPoint(30, 48));
    auto pixel = [&](svl::Point point) { return control.GetPixel(point).GetRgbValue(); };

    marks.Highlight(context);
    EXPECT_NE(pixel({25, 5}), kWhite);  // first line, right of the anchor
    EXPECT_EQ(pixel({15, 5}), kWhite);  // first line, left of it
    EXPECT_NE(pixel({2, 20}), kWhite);  // a full line between
    EXPECT_NE(pixel({29, 40}), kWhite); // last line, up to its end
    // The end is exclusive: x 29 is still marked and x 30 is not.
    EXPECT_EQ(pixel({30, 40}), kWhite);
    // The highlight is an inversion, so taking it away means drawing it once more with the same
    // points.
    marks.Highlight(context);
    for (const svl::Point point : {svl::Point{25, 5}, svl::Point{2, 20}, svl::Point{29, 40}})
        EXPECT_EQ(pixel(point), kWhite);

    // The caret changes a pixel at the anchor and also one far to the right on the same line, and
    // a second drawing must restore both.
    marks.DrawCaret(context);
    EXPECT_NE(pixel({20, 0}), kWhite);
    EXPECT_NE(pixel({97, 10}), kWhite);
    marks.DrawCaret(context);
    EXPECT_EQ(pixel({20, 0}), kWhite);
    EXPECT_EQ(pixel({97, 10}), kWhite);
    // The marks have to put the raster operation back, or whatever is drawn next on the control
    // would not simply paint over.
    EXPECT_EQ(control.GetRasterOp(), svl::RasterOp::kOverpaint);

    marks.Reset();
    // The reset anchor lies far outside the 100 by 60 canvas, so it cannot be taken for a point on
    // it.
    EXPECT_EQ(marks.GetAnchor(), (svl::Point{-10000, -10000}));
}

} // namespace
