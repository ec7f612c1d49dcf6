#include "platform/ui/drawing_control.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/testing/drawing_driver.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/window.h"

namespace {

constexpr svl::ResId kFrame{svl::ResType::kWorkWindow, 400};
constexpr svl::ResId kCanvas = svl::ResId{svl::ResType::kControl, 1}.In(kFrame);
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

// Paints a row of text per 16 pixels, "row <n>" in black; notes every area
// it was asked to paint and every mouse release.
class RowCanvas : public svl::DrawingControl {
public:
    RowCanvas(svl::Window* parent, svl::ResId id) : DrawingControl(parent, id) {}

    void Paint(const svl::Rectangle& area) override {
        painted.push_back(area);
        svl::Font font;
        font.SetColor(svl::Color(svl::kColBlack));
        SetFont(font);
        for (int row = 0; row < 10; ++row)
            DrawText({0, row * 16}, svl::String(row % 2 == 0 ? "xx" : "x"));
    }
    void MouseButtonUp(const svl::MouseEvent& event) override { releases.push_back(event); }

    std::vector<svl::Rectangle> painted;
    std::vector<svl::MouseEvent> releases;
};

class DrawingControlTest : public ::testing::Test {
protected:
    DrawingControlTest() {
        svl::GetResMgr().SetWindow(kFrame, {"Lienzo", {{0, 0}, {200, 200}}});
        svl::GetResMgr().SetWindow(kCanvas, {"", {{0, 0}, {64, 48}}});
    }

    std::uint32_t Pixel(const svl::OutputDevice& device, svl::Point point) {
        return device.GetPixel(point).GetRgbValue();
    }

    svl::Application application_;
    svl::testing::UiDriver driver_;
    svl::testing::DrawingDriver drawing_;
    svl::WorkWindow frame_{nullptr, kFrame};
};

TEST_F(DrawingControlTest, TheFixedMetricsMakeTextSizesExact) {
    RowCanvas canvas(&frame_, kCanvas);
    svl::Font font("Arial", 16);
    canvas.SetFont(font);
    EXPECT_EQ(canvas.GetTextSize("abc"), (svl::Size{24, 16}));
    const svl::FontMetric metric = canvas.GetFontMetric();
    EXPECT_EQ(metric.ascent, 12);
    EXPECT_EQ(metric.descent, 4);
    EXPECT_EQ(metric.leading, 0);
    font.SetWeight(svl::kWeightBold);
    canvas.SetFont(font);
    EXPECT_EQ(canvas.GetTextWidth("abc"), 30);
    EXPECT_EQ(canvas.GetPixelsPerInch(), (svl::Size{96, 96}));
    EXPECT_EQ(canvas.GetDevFontName(0), svl::String("Arial"));
    EXPECT_EQ(canvas.GetDevFontName(1), svl::String("Tms Rmn"));
}

TEST_F(DrawingControlTest, InvalidateQueuesPaintAndUpdateRunsItIntoTheImage) {
    RowCanvas canvas(&frame_, kCanvas);
    canvas.Update();
    ASSERT_EQ(canvas.painted.size(), 1u);
    EXPECT_EQ(canvas.painted[0], (svl::Rectangle{{0, 0}, {64, 48}}));
    // A character is a block from one pixel below the line's top to the
    // base line, one pixel narrower than its cell.
    EXPECT_EQ(Pixel(canvas, {0, 1}), kBlack);
    EXPECT_EQ(Pixel(canvas, {0, 0}), kWhite);
    EXPECT_EQ(Pixel(canvas, {7, 5}), kWhite);
    EXPECT_EQ(Pixel(canvas, {9, 5}), kBlack);
    EXPECT_EQ(Pixel(canvas, {9, 21}), kWhite);

    canvas.Invalidate({{0, 16}, {64, 16}});
    canvas.Update();
    ASSERT_EQ(canvas.painted.size(), 2u);
    EXPECT_EQ(canvas.painted[1], (svl::Rectangle{{0, 16}, {64, 16}}));
    canvas.Update();
    EXPECT_EQ(canvas.painted.size(), 2u);
}

TEST_F(DrawingControlTest, XorOutlinesAndHighlightsUndoThemselves) {
    RowCanvas canvas(&frame_, kCanvas);
    canvas.Update();
    const svl::Rectangle box{{2, 3}, {20, 12}};
    const std::vector<svl::Point> probes = {{2, 3}, {21, 14}, {2, 14}, {10, 3}, {5, 5}, {30, 30}};
    std::vector<std::uint32_t> before;
    for (const svl::Point& probe : probes)
        before.push_back(Pixel(canvas, probe));

    canvas.Push();
    canvas.SetRasterOp(svl::RasterOp::kXor);
    canvas.SetPen({svl::Color(svl::kColWhite)});
    canvas.SetBrush({svl::Color(svl::kColBlack), svl::BrushStyle::kNull});
    canvas.DrawRect(box);
    // White by exclusive or flips the border (text or background) and
    // leaves the inside and outside.
    EXPECT_EQ(Pixel(canvas, {2, 3}), before[0] ^ kWhite);
    EXPECT_EQ(Pixel(canvas, {21, 14}), before[1] ^ kWhite);
    EXPECT_EQ(Pixel(canvas, {10, 3}), before[3] ^ kWhite);
    EXPECT_EQ(Pixel(canvas, {5, 5}), before[4]);
    EXPECT_EQ(Pixel(canvas, {22, 15}), kWhite);
    canvas.DrawRect(box);
    canvas.Pop();
    EXPECT_EQ(canvas.GetRasterOp(), svl::RasterOp::kOverpaint);
    for (std::size_t k = 0; k < probes.size(); ++k)
        EXPECT_EQ(Pixel(canvas, probes[k]), before[k]) << k;

    canvas.HighlightRect(box);
    EXPECT_EQ(Pixel(canvas, {5, 5}), before[4] ^ kWhite);
    EXPECT_EQ(Pixel(canvas, {10, 3}), before[3] ^ kWhite);
    EXPECT_EQ(Pixel(canvas, {30, 30}), before[5]);
    canvas.HighlightRect(box);
    for (std::size_t k = 0; k < probes.size(); ++k)
        EXPECT_EQ(Pixel(canvas, probes[k]), before[k]) << k;
}

// A strip across the frame inverts the rows it crosses of each canvas, in
// their own pixels, and inverted again leaves them as they were.
TEST_F(DrawingControlTest, InvertAcrossInvertsTheStripInEveryCanvasItCrosses) {
    const svl::ResId lower_id = svl::ResId{svl::ResType::kControl, 2}.In(kFrame);
    svl::GetResMgr().SetWindow(lower_id, {"", {{0, 60}, {64, 48}}});
    RowCanvas upper(&frame_, kCanvas);
    RowCanvas lower(&frame_, lower_id);
    upper.Update();
    lower.Update();
    // Rows 40 to 69 of the frame: the upper canvas from row 40, the lower
    // one down to row 9; column 20 is blank in both.
    const auto probes = [&] {
        return std::vector<std::uint32_t>{Pixel(upper, {20, 39}), Pixel(upper, {20, 40}),
                                          Pixel(lower, {20, 9}), Pixel(lower, {20, 10})};
    };
    const std::vector<std::uint32_t> before = probes();
    const svl::Rectangle strip{{0, 40}, {200, 30}};
    svl::DrawingControl::InvertAcross(frame_, strip);
    EXPECT_EQ(probes(), (std::vector<std::uint32_t>{before[0], before[1] ^ kWhite,
                                                    before[2] ^ kWhite, before[3]}));
    svl::DrawingControl::InvertAcross(frame_, strip);
    EXPECT_EQ(probes(), before);
}

TEST_F(DrawingControlTest, ScrollMovesThePixelsAndLeavesTheUncoveredStripToPaint) {
    RowCanvas canvas(&frame_, kCanvas);
    canvas.Update();
    // Row 1 holds one character, row 0 two.
    ASSERT_EQ(Pixel(canvas, {9, 5}), kBlack);
    ASSERT_EQ(Pixel(canvas, {9, 21}), kWhite);
    canvas.painted.clear();
    canvas.Scroll(0, -16);
    // Row 1 is now at the top, before any Paint.
    EXPECT_EQ(Pixel(canvas, {9, 5}), kWhite);
    EXPECT_EQ(Pixel(canvas, {0, 5}), kBlack);
    EXPECT_TRUE(canvas.painted.empty());
    canvas.Update();
    ASSERT_EQ(canvas.painted.size(), 1u);
    EXPECT_EQ(canvas.painted[0], (svl::Rectangle{{0, 32}, {64, 16}}));

    // Logical coordinates follow the map mode's origin.
    canvas.SetMapMode({{0, -16}});
    EXPECT_EQ(canvas.LogicToPixel(svl::Point{3, 20}), (svl::Point{3, 4}));
    EXPECT_EQ(canvas.PixelToLogic(svl::Point{3, 4}), (svl::Point{3, 20}));
    EXPECT_EQ(Pixel(canvas, {0, 21}), kBlack);
}

TEST_F(DrawingControlTest, ClicksReachTheControlWithTheirCount) {
    RowCanvas canvas(&frame_, kCanvas);
    frame_.Show();
    drawing_.Click(canvas, {5, 6});
    drawing_.DoubleClick(canvas, {7, 8});
    ASSERT_GE(canvas.releases.size(), 2u);
    EXPECT_EQ(canvas.releases.front().GetPosPixel(), (svl::Point{5, 6}));
    EXPECT_EQ(canvas.releases.front().GetClicks(), 1);
    EXPECT_TRUE(canvas.releases.front().IsLeft());
    EXPECT_EQ(canvas.releases.back().GetClicks(), 2);
    EXPECT_EQ(canvas.releases.back().GetPosPixel(), (svl::Point{7, 8}));
    // A press at once after a double click is the third click; a later
    // click counts alone.
    drawing_.TripleClick(canvas, {7, 8});
    EXPECT_EQ(canvas.releases.back().GetClicks(), 3);
    drawing_.Click(canvas, {7, 8});
    EXPECT_EQ(canvas.releases.back().GetClicks(), 1);
}

} // namespace

namespace {

// Outside the fixed-metrics mode the toolkit's fonts measure: structure
// only, since metrics differ between machines.
TEST(DrawingControlFontTest, TheToolkitFontsMeasureText) {
    svl::Application application;
    svl::WorkWindow frame(nullptr, kFrame);
    svl::DrawingControl control(&frame, kCanvas);
    control.SetFont(svl::Font("Arial", 20));
    const svl::FontMetric metric = control.GetFontMetric();
    EXPECT_GT(metric.ascent, 0);
    EXPECT_GT(metric.descent, 0);
    EXPECT_EQ(control.GetTextHeight(), metric.ascent + metric.descent);
    const std::int32_t one = control.GetTextWidth("m");
    EXPECT_GT(one, 0);
    EXPECT_GT(control.GetTextWidth("mmmm"), 2 * one);
    svl::Font bold("Arial", 20);
    bold.SetWeight(svl::kWeightBold);
    control.SetFont(bold);
    EXPECT_GE(control.GetTextWidth("mmmm"), 4 * one - 4);
    EXPECT_GE(control.GetDevFontCount(), 3);
    EXPECT_EQ(control.GetDevFontName(2), svl::String("System"));
}

// The debugger's tables line up in columns: both names of the Courier
// face draw every character in one width.
TEST(DrawingControlFontTest, TheCourierNamesDrawInTheMonospaceFamily) {
    svl::Application application;
    svl::WorkWindow frame(nullptr, kFrame);
    svl::DrawingControl control(&frame, kCanvas);
    for (const char* name : {"Nuevo Courier", "Courier New"}) {
        control.SetFont(svl::Font(name, 16));
        const std::int32_t narrow = control.GetTextWidth("iiii");
        EXPECT_GT(narrow, 0) << name;
        EXPECT_EQ(control.GetTextWidth("WWWW"), narrow) << name;
        EXPECT_EQ(control.GetTextWidth("i.W:"), narrow) << name;
    }
    control.SetFont(svl::Font("Arial", 16));
    EXPECT_NE(control.GetTextWidth("iiii"), control.GetTextWidth("WWWW"));
}

// Notes every key it gets, with its character.
class KeyCanvas : public svl::DrawingControl {
public:
    using DrawingControl::DrawingControl;
    void KeyInput(const svl::KeyEvent& event) override {
        keys.push_back(event.GetKeyCode().GetFullCode());
        characters.push_back(static_cast<unsigned char>(event.GetCharCode()));
    }
    std::vector<std::uint16_t> keys;
    std::vector<int> characters;
};

TEST_F(DrawingControlTest, KeysCarryTheirWindows1252Character) {
    KeyCanvas canvas(&frame_, kCanvas);
    frame_.Show();
    const std::uint16_t ctrl_shift = svl::kKeyMod1 | svl::kKeyShift;
    for (const std::uint16_t key :
         {svl::kKeyReturn, svl::kKeyTab, svl::kKeyBackspace, svl::kKeyEscape, svl::kKeyDelete,
          svl::kKeyLeft, static_cast<std::uint16_t>(svl::LetterKey('A') | ctrl_shift),
          static_cast<std::uint16_t>(svl::LetterKey('C') | svl::kKeyMod1)}) {
        driver_.PressKey(kCanvas, svl::KeyCode(key));
    }
    EXPECT_EQ(canvas.characters, (std::vector<int>{'\r', '\t', '\b', 0x1B, 0, 0, 'A', 'c'}));

    // Beyond ASCII: typed as one key each, or committed by an input method
    // at the end of a dead key or compose sequence.
    canvas.characters.clear();
    canvas.keys.clear();
    driver_.TypeText(kCanvas, "\xF1\x80");
    driver_.CommitText(kCanvas, "\xC3\xA9\xE2\x80\x9C");
    EXPECT_EQ(canvas.characters, (std::vector<int>{0xF1, 0x80, 0xE9, 0x93}));
    EXPECT_EQ(canvas.keys, (std::vector<std::uint16_t>{0, 0, 0, 0}));

    // A character Windows-1252 lacks beeps and never comes; one outside the
    // 16-bit range counts once.
    canvas.characters.clear();
    driver_.TypeUnicode(kCanvas, "\xC4\x85\xF0\x9F\x98\x80");
    driver_.CommitText(kCanvas, "a\xC4\x85");
    EXPECT_EQ(driver_.BeepCount(), 3u);
    EXPECT_EQ(canvas.characters, std::vector<int>{'a'});
}

} // namespace
