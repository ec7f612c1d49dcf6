/*
 * Lets the user drag a bar up and down over its parent. Pressing captures the mouse and draws an
 * inverted strip, moving redraws it, and releasing erases it, frees the mouse and reports the new
 * position. The bar does not move itself; that is left to the handler.
 */
#include "workbench/workspace/splitter.h"

#include <algorithm>

#include "platform/ui/pointer.h"

Splitter::Splitter(svl::Window* parent, svl::ResId id)
    : svl::DrawingControl(parent, id), parent_(parent) {
    svl::SetWindowPointer(*this, svl::Pointer(svl::PointerStyle::kSizeVertical));
}

Splitter::~Splitter() {
    if (tracking_)
        svl::ReleaseMouse(*this);
}

void Splitter::SetLimits(std::int32_t top, std::int32_t bottom) {
    top_limit_ = top;
    bottom_limit_ = bottom;
}

std::int32_t Splitter::Track(const svl::MouseEvent& event) const {
    const std::int32_t position = GetPosPixel().y + event.GetPosPixel().y - 1;
    const std::int32_t lowest = parent_->GetOutputSizePixel().height - bottom_limit_;
    // The top limit is applied last, so it wins when the parent is too low for both: lowest 30 and
    // top 60 give 60.
    return std::max(std::min(position, lowest), top_limit_);
}

void Splitter::InvertStrip() {
    svl::DrawingControl::InvertAcross(
        *parent_, {{0, tracked_ - 1}, {parent_->GetOutputSizePixel().width, 4}});
}

void Splitter::Paint(const svl::Rectangle&) {
    const svl::Size size = GetOutputSizePixel();
    Push();
    SetPen({svl::kColLightGray, svl::PenStyle::kNull});
    SetBrush({svl::kColLightGray});
    DrawRect({{0, 0}, size});
    SetPen({svl::kColWhite});
    DrawLine({0, 0}, {size.width - 1, 0});
    SetPen({svl::kColGray});
    DrawLine({0, size.height - 1}, {size.width - 1, size.height - 1});
    Pop();
}

void Splitter::MouseButtonDown(const svl::MouseEvent& event) {
    if (!event.IsLeft() || tracking_)
        return;
    svl::CaptureMouse(*this);
    tracking_ = true;
    tracked_ = Track(event);
    InvertStrip();
}

void Splitter::MouseMove(const svl::MouseEvent& event) {
    if (!tracking_)
        return;
    const std::int32_t tracked = Track(event);
    if (tracked == tracked_)
        return;
    // Inverting twice restores the pixels, so the old strip must go before tracked_ changes.
    InvertStrip();
    tracked_ = tracked;
    InvertStrip();
}

void Splitter::MouseButtonUp(const svl::MouseEvent& event) {
    if (!tracking_)
        return;
    InvertStrip();
    svl::ReleaseMouse(*this);
    tracking_ = false;
    // Set before the handler runs, which reads it through GetNewTop and already finds tracking
    // over.
    new_top_ = Track(event);
    if (moved_handler_)
        moved_handler_(this);
}
