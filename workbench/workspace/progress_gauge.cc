/*
 * Draws a percentage bar and the sunken frame around it. SetPercent moves shown_ and invalidates
 * the strip between the old and new boundary; Paint later draws the bar from shown_. Both use
 * BoundaryOf, so they agree on the boundary's place.
 */
#include "workbench/workspace/progress_gauge.h"

#include <algorithm>

namespace {

constexpr svl::ColorName kDoneColor = svl::kColBlue;
constexpr svl::ColorName kLeftColor = svl::kColWhite;
constexpr svl::ColorName kFrameColor = svl::kColGray;
constexpr svl::ColorName kLightLine = svl::kColLightBlue;
constexpr svl::ColorName kDarkLine = svl::kColBlack;

} // namespace

ProgressGauge::ProgressGauge(svl::Window* parent, svl::ResId id) : svl::DrawingControl(parent, id) {
    SetSizePixel({GetSizePixel().width, kHeight});
}

std::int32_t ProgressGauge::BoundaryOf(std::int32_t percent) const {
    // Multiplies first, as dividing first would give 0 below 100 percent. The result is cut down:
    // 33 percent of 150 is 49.
    return percent * GetOutputSizePixel().width / 100;
}

void ProgressGauge::SetPercent(std::int32_t percent) {
    percent = std::clamp(percent, 0, 100);
    if (percent == shown_)
        return;
    const std::int32_t old = shown_;
    // From 20 towards 60 one call shows 25, so callers must repeat the call to arrive.
    if (smooth_ && percent != 0)
        shown_ = old + std::clamp(percent - old, -kSmoothStep, kSmoothStep);
    else
        shown_ = percent;
    // The lines beside the boundary change too.
    const std::int32_t left = std::min(BoundaryOf(old), BoundaryOf(shown_)) - 1;
    // Right is exclusive: boundaries 30 and 45 repaint 29 to 46.
    const std::int32_t right = std::max(BoundaryOf(old), BoundaryOf(shown_)) + 2;
    Invalidate({{left, 0}, {right - left, GetOutputSizePixel().height}});
}

void ProgressGauge::Paint(const svl::Rectangle&) {
    const svl::Size size = GetOutputSizePixel();
    const std::int32_t boundary = BoundaryOf(shown_);
    Push();
    SetPen(svl::Pen{kFrameColor});
    SetBrush(svl::Brush{kLeftColor});
    DrawRect({{0, 0}, size});
    // At 0 or 1 no column is left inside the frame.
    if (boundary > 1) {
        SetPen(svl::Pen{kDoneColor});
        SetBrush(svl::Brush{kDoneColor});
        DrawRect({{1, 1}, {boundary - 1, size.height - 2}});
        SetPen(svl::Pen{kLightLine});
        DrawLine({1, 1}, {boundary - 1, 1});
        // Drawn last, so the corner shared with the light line ends up dark.
        SetPen(svl::Pen{kDarkLine});
        DrawLine({boundary - 1, 1}, {boundary - 1, size.height - 2});
    }
    Pop();
}

void GaugeFrame::Paint(const svl::Rectangle&) {
    const svl::Size size = GetOutputSizePixel();
    const svl::Point bottom_right{size.width - 1, size.height - 1};
    Push();
    SetPen(svl::Pen{svl::kCol3DShadow});
    DrawLine({0, 0}, {bottom_right.x, 0});
    DrawLine({0, 0}, {0, bottom_right.y});
    // Drawn after the shadow, so the light lines take the two shared corners.
    SetPen(svl::Pen{svl::kCol3DLight});
    DrawLine({0, bottom_right.y}, bottom_right);
    DrawLine({bottom_right.x, 0}, bottom_right);
    Pop();
}
