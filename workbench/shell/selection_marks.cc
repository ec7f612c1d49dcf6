/*
 * Holds the four corner points of a text selection and draws it either as an inverted area or as
 * an outline. Callers set the corners first; both drawings compare the anchor's y with the line
 * top's to tell one line from several. The corners must stay the same between drawing a mark and
 * drawing it again to remove it.
 */
#include "workbench/shell/selection_marks.h"

#include <vector>

namespace {

// The rectangle from one corner to another, both included.
svl::Rectangle Span(svl::Point from, svl::Point to) {
    return {from, {to.x - from.x + 1, to.y - from.y + 1}};
}

} // namespace

// The 16-bit casts bring the sign back: 0xD8F0D8F0 gives (-10000, -10000).
svl::Point SelectionMarks::Unpack(std::uint32_t packed) {
    return {static_cast<std::int16_t>(packed & 0xFFFFu), static_cast<std::int16_t>(packed >> 16)};
}

void SelectionMarks::Reset() {
    anchor_ = end_ = line_top_ = line_bottom_ = {kNone, kNone};
}

void SelectionMarks::Clear() {
    anchor_ = {0, -3210};
    end_ = {0, -3200};
}

void SelectionMarks::SetDefaultLines() {
    line_top_ = {0, 3200};
    line_bottom_ = {0, 3210};
}

void SelectionMarks::Highlight(DrawContext& context) const {
    svl::DrawingControl& control = context.GetControl();
    const svl::Point last_corner{line_bottom_.x - 1, line_bottom_.y - 1};
    if (anchor_.y == line_top_.y) {
        control.HighlightRect(Span(anchor_, last_corner));
        return;
    }
    const std::int32_t left = context.GetScrollOffset().x;
    control.HighlightRect(Span(anchor_, {kFullLineRight, end_.y - 1}));
    // On neighbouring lines end_.y equals line_top_.y, so there is no middle part to invert.
    if (end_.y < line_top_.y)
        control.HighlightRect(Span({left, end_.y}, {kFullLineRight, line_top_.y - 1}));
    control.HighlightRect(Span({left, line_top_.y}, last_corner));
}

void SelectionMarks::DrawCaret(DrawContext& context) const {
    svl::DrawingControl& control = context.GetControl();
    std::vector<svl::Point> outline;
    if (anchor_.y == line_top_.y) {
        outline = {anchor_, line_top_, line_bottom_, end_, anchor_};
    } else {
        const std::int32_t right = context.GetExtent().width - 3;
        // Runs clockwise along the stepped shape and returns to the anchor, which closes the
        // outline.
        outline = {anchor_,      {right, anchor_.y},  {right, line_top_.y}, line_top_,
                   line_bottom_, {2, line_bottom_.y}, {2, end_.y},          end_,
                   anchor_};
    }
    control.Push();
    control.SetRasterOp(svl::RasterOp::kXor);
    // White by exclusive or inverts what it crosses, on any background.
    control.SetPen({svl::Color(svl::kColWhite)});
    control.DrawPolyLine(outline);
    control.Pop();
}
