#pragma once

#include <cstdint>

#include "platform/ui/drawing_control.h"

// The bar of a run dialog that fills from the left as the run goes on: a
// framed strip 12 pixels high, the part done filled, the boundary drawn
// with a light and a dark line. With smoothing on (as made) a new
// percentage is approached by at most 5 points a call; the run dialogs
// switch it off so that the bar jumps to each value.
class ProgressGauge : public svl::DrawingControl {
public:
    static constexpr std::int32_t kHeight = 12;
    static constexpr std::int32_t kSmoothStep = 5;

    // Made from its resource under `parent`, 12 pixels high.
    ProgressGauge(svl::Window* parent, svl::ResId id);

    // Shows `percent` (held to 0 to 100): at once when smoothing is off,
    // when it is 0 or when it is within 5 points, else 5 points nearer to
    // it. Only the strip between the old and the new boundary is painted
    // again.
    void SetPercent(std::int32_t percent);
    std::int32_t GetPercent() const { return shown_; }
    void SetSmooth(bool smooth) { smooth_ = smooth; }
    bool IsSmooth() const { return smooth_; }

    void Paint(const svl::Rectangle& rectangle) override;

private:
    // The x of the boundary at `percent`.
    std::int32_t BoundaryOf(std::int32_t percent) const;

    std::int32_t shown_ = 0;
    bool smooth_ = true;
};

// The sunken frame around a gauge: dark above and left, light below and
// right.
class GaugeFrame : public svl::DrawingControl {
public:
    GaugeFrame(svl::Window* parent, svl::ResId id) : svl::DrawingControl(parent, id) {}

    void Paint(const svl::Rectangle& rectangle) override;
};
