/*
 * Checks ProgressGauge's height and how the percentage it shows follows the one asked for, one
 * SetPercent call after another, with and without smoothing.
 */
#include "workbench/workspace/progress_gauge.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/resource.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/window.h"

namespace {

constexpr svl::ResId kFrame{svl::ResType::kWorkWindow, 702};
constexpr svl::ResId kGauge = svl::ResId{svl::ResType::kControl, 8}.In(kFrame);

class ProgressGaugeTest : public testing::Test {
protected:
    ProgressGaugeTest() {
        svl::GetResMgr().SetWindow(kFrame, {"Progreso", {{0, 0}, {300, 100}}});
        svl::GetResMgr().SetWindow(kGauge, {"", {{10, 10}, {200, 30}}});
    }

    svl::Application application_;
    svl::testing::UiDriver driver_;
    svl::WorkWindow frame_{nullptr, kFrame};
};

TEST_F(ProgressGaugeTest, ItIsTwelvePixelsHigh) {
    const ProgressGauge gauge(&frame_, {svl::ResType::kControl, 8});
    // The resource asks for 30 pixels; the gauge takes its own height instead.
    EXPECT_EQ(gauge.GetSizePixel().height, ProgressGauge::kHeight);
    EXPECT_TRUE(gauge.IsSmooth());
}

// Smoothing moves at most 5 points a call, except back to 0; without it
// the gauge jumps.
TEST_F(ProgressGaugeTest, SmoothingApproachesANewValueFivePointsACall) {
    // Asked for 12 from 0, the gauge shows 5, 10 and then 12, the last step being smaller than 5.
    // A value outside 0 to 100 is accepted: 150 gives one step of 5, and -4 brings the gauge to 0.
    const struct {
        bool smooth;
        std::vector<int> asked;
        std::vector<int> shown;
    } cases[] = {
        {true, {12, 12, 12, 12}, {5, 10, 12, 12}},
        {true, {30, 3, 0}, {5, 3, 0}},
        {true, {150, -4}, {5, 0}},
        {false, {30, 100, 0}, {30, 100, 0}},
    };
    for (const auto& c : cases) {
        // A new gauge starts from 0, so no case carries over into the next.
        ProgressGauge gauge(&frame_, {svl::ResType::kControl, 8});
        gauge.SetSmooth(c.smooth);
        std::vector<int> shown;
        for (const int percent : c.asked) {
            gauge.SetPercent(percent);
            shown.push_back(gauge.GetPercent());
        }
        EXPECT_EQ(shown, c.shown) << "smooth " << c.smooth << ", first " << c.asked[0];
    }
}

} // namespace
