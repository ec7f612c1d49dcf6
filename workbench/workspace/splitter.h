#pragma once

#include <cstdint>

#include "platform/ui/drawing_control.h"
#include "platform/ui/link.h"

// The bar between the project window's panes, across its parent's width,
// shown with the vertical-size pointer. Dragged with the left button, it
// holds the mouse and marks where it would go by an inverted strip across
// the parent (one pixel above to two below the tracked position), the
// position kept between the top limit and the parent's height less the
// bottom limit; released, it takes the strip away and calls the moved
// handler with itself, which places it at GetNewTop.
class Splitter : public svl::DrawingControl {
public:
    static constexpr std::int32_t kHeight = 6;

    Splitter(svl::Window* parent, svl::ResId id);
    ~Splitter() override;

    // The closest the tracked position comes to the parent's top and
    // bottom edges, in pixels.
    void SetLimits(std::int32_t top, std::int32_t bottom);
    void SetMovedHdl(const svl::Link& handler) { moved_handler_ = handler; }
    // Where the last drag ended, in the parent's pixels.
    std::int32_t GetNewTop() const { return new_top_; }
    bool IsTracking() const { return tracking_; }

    void Paint(const svl::Rectangle& rectangle) override;
    void MouseButtonDown(const svl::MouseEvent& event) override;
    void MouseMove(const svl::MouseEvent& event) override;
    void MouseButtonUp(const svl::MouseEvent& event) override;

private:
    // The position the pointer stands for: the bar's top plus the
    // pointer's height in it, less one, within the limits.
    std::int32_t Track(const svl::MouseEvent& event) const;
    // Inverts the strip at the tracked position: once to show it, again to
    // take it away.
    void InvertStrip();

    svl::Window* parent_;
    svl::Link moved_handler_;
    std::int32_t top_limit_ = 0;
    std::int32_t bottom_limit_ = 0;
    std::int32_t tracked_ = 0;
    std::int32_t new_top_ = 0;
    bool tracking_ = false;
};
