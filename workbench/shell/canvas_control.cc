/*
 * Keeps a control's drawing offset and the dialog's scroll bars in step. A bar's movement comes in
 * through the handler set by AttachScrollBar and goes to ScrollToOffset, after which the bar's
 * earlier handler runs. Offsets given to ScrollTo and ScrollToOffset pass through ThumbsTo, so the
 * bars' limits decide what the context gets. The extent has to be set before UpdateScrollBars fits
 * the bars to it.
 */
#include "workbench/shell/canvas_control.h"

CanvasControl::CanvasControl(svl::Window* parent, svl::ResId id)
    : DrawingControl(parent, id), context_(*this) {}

// The handlers set on the bars capture this object, so they have to be replaced before it goes.
CanvasControl::~CanvasControl() {
    Hide();
    // The bars belong to the dialog and may outlive the canvas.
    if (horizontal_ != nullptr)
        horizontal_->SetScrollHdl(old_horizontal_);
    if (vertical_ != nullptr)
        vertical_->SetScrollHdl(old_vertical_);
}

void CanvasControl::AttachScrollBar(svl::ScrollBar* horizontal, svl::ScrollBar* vertical) {
    if (horizontal != nullptr) {
        horizontal_ = horizontal;
        old_horizontal_ = horizontal->GetScrollHdl();
        horizontal->SetScrollHdl([this](void*) {
            OnHorizontalScroll();
            return 0L;
        });
    }
    if (vertical != nullptr) {
        vertical_ = vertical;
        old_vertical_ = vertical->GetScrollHdl();
        vertical->SetScrollHdl([this](void*) {
            OnVerticalScroll();
            return 0L;
        });
    }
}

void CanvasControl::SetLineSizes(std::int32_t horizontal, std::int32_t vertical) {
    if (horizontal_ != nullptr)
        horizontal_->SetLineSize(horizontal);
    if (vertical_ != nullptr)
        vertical_->SetLineSize(vertical);
}

void CanvasControl::UpdateScrollBars() {
    const svl::Size output = GetOutputSizePixel();
    const svl::Size extent = context_.GetExtent();
    if (horizontal_ != nullptr) {
        if (extent.width < output.width) {
            horizontal_->Disable();
            // A disabled bar can no longer bring the view back, so an offset left from larger
            // contents is cleared here; the other direction keeps its own.
            if (context_.GetScrollOffset().x != 0)
                ScrollToOffset({0, context_.GetScrollOffset().y});
        } else {
            // Contents 1000 wide in an output of 300 give offsets 0 to 700, where the right edge
            // just comes into view.
            horizontal_->SetRange(0, extent.width - output.width);
            horizontal_->SetPageSize(output.width);
            horizontal_->Enable();
        }
    }
    if (vertical_ != nullptr) {
        if (extent.height < output.height) {
            vertical_->Disable();
            if (context_.GetScrollOffset().y != 0)
                ScrollToOffset({context_.GetScrollOffset().x, 0});
        } else {
            const std::int32_t rows = context_.GetRowHeight();
            vertical_->SetRange(0, extent.height - output.height);
            // Whole rows keep a page step from cutting a row: height 250 with rows of 16 gives 15
            // * 16 = 240.
            vertical_->SetPageSize(rows > 0 ? output.height / rows * rows : output.height);
            vertical_->Enable();
        }
    }
}

// A direction without a bar keeps its coordinate as given, with no clamping.
svl::Point CanvasControl::ThumbsTo(svl::Point point) {
    if (horizontal_ != nullptr) {
        horizontal_->SetThumbPos(point.x);
        point.x = horizontal_->GetThumbPos();
    }
    if (vertical_ != nullptr) {
        vertical_->SetThumbPos(point.y);
        point.y = vertical_->GetThumbPos();
    }
    return point;
}

void CanvasControl::ScrollTo(svl::Point point) {
    context_.SetScrollOffset(ThumbsTo(point));
}

void CanvasControl::ScrollToOffset(svl::Point point) {
    // Pending painting is finished at the old offset first, since ScrollBy moves what is already
    // drawn.
    Update();
    context_.ScrollBy(ThumbsTo(point));
}

void CanvasControl::ScrollIntoView(const svl::Rectangle& rectangle, int mode) {
    if (rectangle.size.width < 2 || rectangle.size.height < 2)
        return;
    if (horizontal_ == nullptr && vertical_ == nullptr)
        return;
    // The context chooses the offset here and the thumbs follow it, the reverse of ScrollToOffset.
    context_.ScrollToShow(rectangle, mode);
    const svl::Point offset = context_.GetScrollOffset();
    if (horizontal_ != nullptr)
        horizontal_->SetThumbPos(offset.x);
    if (vertical_ != nullptr)
        vertical_->SetThumbPos(offset.y);
}

void CanvasControl::Resize() {
    context_.SetExtent({0, 0});
    Invalidate();
}

void CanvasControl::OnHorizontalScroll() {
    // The bar has already moved its thumb; the other coordinate is passed as it stands so that the
    // view moves in one direction.
    ScrollToOffset({horizontal_->GetThumbPos(), context_.GetScrollOffset().y});
    if (old_horizontal_)
        old_horizontal_(horizontal_);
}

void CanvasControl::OnVerticalScroll() {
    ScrollToOffset({context_.GetScrollOffset().x, vertical_->GetThumbPos()});
    if (old_vertical_)
        old_vertical_(vertical_);
}
