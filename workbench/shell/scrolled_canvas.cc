/*
 * Keeps one current item on a canvas and shows it with a mark that a second drawing removes. Mouse
 * and keyboard input both end in SelectItem, which unmarks the old item, scrolls, marks the new
 * one and may call OnSelect. The subclass is asked for an item's rectangles anew each time they
 * are needed.
 */
#include "workbench/shell/scrolled_canvas.h"

#include <algorithm>

#include "platform/ui/key_event.h"

namespace {

// The right and bottom edges lie outside: with x 10 and width 5, points 10 to 14 count.
bool Contains(const svl::Rectangle& rectangle, svl::Point point) {
    return point.x >= rectangle.position.x && point.y >= rectangle.position.y &&
           point.x < rectangle.position.x + rectangle.size.width &&
           point.y < rectangle.position.y + rectangle.size.height;
}

} // namespace

// The count is held to 1 to 8, the size of ItemRects, so that loops over it stay inside the array;
// 0 becomes 1.
ScrolledCanvas::ScrolledCanvas(svl::Window* parent, svl::ResId id, std::uint8_t rects_per_item,
                               bool notify_on_click_only)
    : CanvasControl(parent, id), rects_per_item_(std::clamp<std::uint8_t>(rects_per_item, 1, 8)),
      notify_on_click_only_(notify_on_click_only) {}

void ScrolledCanvas::GetItemRects(std::uint8_t index, ItemRects& rects) {
    if (rects_per_item_ == 1)
        GetItemRect(index, rects[0].rectangle);
}

void ScrolledCanvas::GetItemRect(std::uint8_t, svl::Rectangle&) {}

// The result refers to rects_, which the next call overwrites, so callers copy it. Clearing first
// keeps an earlier item's rectangles out where the subclass fills fewer.
const ItemRects& ScrolledCanvas::FetchRects(std::uint8_t index) {
    rects_.fill({});
    GetItemRects(index, rects_);
    return rects_;
}

void ScrolledCanvas::SelectItem(std::uint8_t index, bool explicit_change) {
    if (index == current_)
        return;
    // The old mark goes while current_ still names its item, and before scrolling can move what
    // was drawn.
    InvertItem(current_);
    current_ = index;
    ShowCurrentItem();
    InvertItem(current_);
    if (explicit_change || !notify_on_click_only_)
        OnSelect();
}

void ScrolledCanvas::ShowCurrentItem() {
    const ItemRects rects = FetchRects(current_);
    for (std::uint8_t k = 0; k < rects_per_item_; ++k)
        ScrollIntoView(rects[k].rectangle, kShowFromLeft);
}

void ScrolledCanvas::InvertItem(std::uint8_t index) {
    if (mark_style_ == kMarkNone || index >= GetItemCount())
        return;
    const ItemRects rects = FetchRects(index);
    for (std::uint8_t k = 0; k < rects_per_item_; ++k) {
        const svl::Rectangle& rectangle = rects[k].rectangle;
        if (mark_style_ == kMarkOutline) {
            // Push and Pop keep the raster operation, pen and brush from leaking into later
            // drawing.
            Push();
            SetRasterOp(svl::RasterOp::kXor);
            // White by exclusive or inverts the outline on any background.
            SetPen({svl::Color(svl::kColWhite)});
            SetBrush({svl::Color(svl::kColWhite), svl::BrushStyle::kNull});
            DrawRect(rectangle);
            Pop();
        } else {
            HighlightRect(rectangle);
        }
    }
}

void ScrolledCanvas::MouseButtonUp(const svl::MouseEvent& event) {
    const svl::Point point = PixelToLogic(event.GetPosPixel());
    const std::uint16_t count = GetItemCount();
    // The 16-bit counter lets the loop end after item 255, where 8 bits would wrap to 0. Where
    // items overlap, the lowest index wins.
    for (std::uint16_t item = 0; item < count && item <= 0xFF; ++item) {
        const ItemRects rects = FetchRects(static_cast<std::uint8_t>(item));
        for (std::uint8_t k = 0; k < rects_per_item_; ++k) {
            if (!Contains(rects[k].rectangle, point))
                continue;
            GrabFocus();
            SelectItem(static_cast<std::uint8_t>(item), true);
            if (event.GetClicks() == 2)
                OnActivate();
            return;
        }
    }
}

void ScrolledCanvas::KeyInput(const svl::KeyEvent& event) {
    const std::uint16_t count = std::min<std::uint16_t>(GetItemCount(), 256);
    if (count == 0)
        return;
    const auto last = static_cast<std::uint8_t>(count - 1);
    std::uint8_t target = current_;
    switch (event.GetKeyCode().GetCode()) {
    case svl::kKeyDown:
    case svl::kKeyRight:
        if (current_ < last)
            target = current_ + 1;
        break;
    case svl::kKeyUp:
    case svl::kKeyLeft:
        if (current_ > 0)
            target = current_ - 1;
        break;
    case svl::kKeyHome:
    case svl::kKeyPageUp:
        target = 0;
        break;
    case svl::kKeyEnd:
    case svl::kKeyPageDown:
        target = last;
        break;
    default:
        return;
    }
    // At either end target still equals current_, so this call changes nothing.
    SelectItem(target, false);
}
