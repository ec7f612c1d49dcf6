/*
 * Plays mouse, key and clock input through a UiDriver against BitmapButton and ToolButton, and
 * reads back the bitmap shown, the click count and the bubble text. The fixture registers a frame
 * and a button as resources, shows the frame and makes it the active window; each test then builds
 * its own button on that frame. Bubbles depend on the driver's clock, so nothing waits in real
 * time.
 */
#include "workbench/shell/bitmap_button.h"

#include <gtest/gtest.h>

#include "platform/ui/resource.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/window.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/bubble_help.h"

namespace {

using svl::ResId;
using svl::ResType;

constexpr ResId kFrame{ResType::kWorkWindow, 720};
constexpr ResId kOther{ResType::kWorkWindow, 721};
constexpr ResId kButton{ResType::kPushButton, 2};

class BitmapButtonTest : public ::testing::Test {
protected:
    BitmapButtonTest() {
        svl::GetResMgr().SetWindow(kFrame, {"Marco", {{0, 0}, {300, 200}}});
        // The button's entry has to be registered before a test builds its button, since the hint
        // expected there, "Abrir", is this text.
        svl::GetResMgr().SetWindow(kButton.In(kFrame), {"Abrir", {{4, 3}, {24, 22}}});
        frame_.Show();
        driver_.Activate(kFrame);
    }

    ApplicationBase application_;
    svl::testing::UiDriver driver_;
    svl::WorkWindow frame_{nullptr, kFrame};
    // The button's id within the frame, by which the driver is told where to send input.
    const ResId button_ = kButton.In(kFrame);
};

TEST_F(BitmapButtonTest, AClickIsAPressAndAReleaseOnTheButton) {
    // The checks below tie the bitmaps to states: 503 at rest, 504 while pressed, 505 when
    // disabled.
    BitmapButton button(&frame_, kButton, 503, 504, 505);
    int clicks = 0;
    button.SetClickHdl([&](void*) { return ++clicks, 0L; });
    EXPECT_EQ(button.GetHint(), svl::String("Abrir"));
    EXPECT_EQ(button.GetShownBitmap(), 503);
    driver_.MouseDown(button_, {5, 5});
    EXPECT_EQ(button.GetShownBitmap(), 504);
    // x 60 lies outside the button, so the pressed face is dropped, and the release out there must
    // not count as a click.
    driver_.MouseMove(button_, {60, 5});
    EXPECT_EQ(button.GetShownBitmap(), 503);
    driver_.MouseUp(button_, {60, 5});
    EXPECT_EQ(clicks, 0);
    driver_.MouseDown(button_, {5, 5});
    driver_.MouseUp(button_, {6, 6});
    EXPECT_EQ(clicks, 1);
    button.SetButtonState(kButtonDisabled);
    EXPECT_EQ(button.GetShownBitmap(), 505);
    // While disabled, neither a full mouse click nor the space key may reach the handler, so the
    // count stays at 1.
    driver_.MouseDown(button_, {5, 5});
    driver_.MouseUp(button_, {6, 6});
    driver_.PressKey(button_, svl::KeyCode(svl::kKeySpace));
    EXPECT_EQ(clicks, 1);
    button.SetButtonState(kButtonNormal);
    driver_.PressKey(button_, svl::KeyCode(svl::kKeyReturn));
    EXPECT_EQ(clicks, 2);
}

TEST_F(BitmapButtonTest, AToolButtonTogglesAndShowsItsFace) {
    // A full click flips the state: the first leaves the button on with bitmap 575, the second off
    // again with 572.
    ToolButton button(&frame_, kButton, 572, 573, 574, 575);
    driver_.MouseDown(button_, {5, 5});
    driver_.MouseUp(button_, {5, 5});
    EXPECT_TRUE(button.IsOn());
    EXPECT_EQ(button.GetShownBitmap(), 575);
    driver_.MouseDown(button_, {5, 5});
    driver_.MouseUp(button_, {5, 5});
    EXPECT_FALSE(button.IsOn());
    EXPECT_EQ(button.GetShownBitmap(), 572);
}

TEST_F(BitmapButtonTest, ABubbleShowsOnlyWhenThePointerRestsWhileTheFrameIsActive) {
    BitmapButton button(&frame_, kButton, 503, 504, 505);
    // Resting half a second.
    driver_.MouseMove(button_, {5, 5});
    // The limit is tested from both sides: nothing at 499 ms, the bubble at 499 + 1 = 500 ms.
    driver_.AdvanceClock(499);
    EXPECT_FALSE(driver_.IsBubbleShown());
    driver_.AdvanceClock(1);
    ASSERT_TRUE(driver_.IsBubbleShown());
    EXPECT_EQ(driver_.GetBubbleText(), svl::String("Abrir"));
    // Hints switched off hide it.
    button.EnableHint(false);
    EXPECT_FALSE(driver_.IsBubbleShown());
    button.EnableHint(true);
    // Eleven moves in the half second: still moving, no bubble yet.
    driver_.MouseMove(button_, {5, 5});
    // x alternates between 6 and 7, starting from 5, so every call is a real change of position.
    // The clock stands still during the loop.
    for (int i = 0; i < 11; ++i)
        driver_.MouseMove(button_, {6 + i % 2, 5});
    driver_.AdvanceClock(500);
    EXPECT_FALSE(driver_.IsBubbleShown());
    // Leaving ends the tracking.
    driver_.MouseMove(button_, {80, 80});
    driver_.AdvanceClock(1000);
    EXPECT_FALSE(driver_.IsBubbleShown());
}

TEST_F(BitmapButtonTest, NoBubbleWhileAnotherWindowIsActive) {
    BitmapButton button(&frame_, kButton, 503, 504, 505);
    svl::WorkWindow other(nullptr, kOther);
    other.Show();
    // The frame loses its active state here, so 600 ms of rest, which is past the 500 ms limit,
    // still bring no bubble.
    driver_.Activate(kOther);
    driver_.MouseMove(button_, {5, 5});
    driver_.AdvanceClock(600);
    EXPECT_FALSE(driver_.IsBubbleShown());
}

} // namespace
