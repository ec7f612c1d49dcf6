/*
 * Draws text piece by piece along a moving position and scrolls the control it draws on. Whole
 * texts go through Draw, while cells and single characters have their own paths; all of them leave
 * the position after what they drew. A line needs its start set, then MoveToBaseline, the drawing
 * and EndLine, which counts down from the base line. ScrollToShow only chooses an offset; ScrollBy
 * stores it through SetScrollOffset, keeping the offset and the map mode in step.
 */
#include "workbench/shell/draw_context.h"

#include <algorithm>

namespace {

svl::String ToUiText(const CDynString& text) {
    return svl::String(std::string(text.GetStr(), text.GetLength()));
}

// The last column inside the rectangle: x 10 and width 5 give 14.
std::int32_t Right(const svl::Rectangle& rectangle) {
    return rectangle.position.x + rectangle.size.width - 1;
}

std::int32_t Bottom(const svl::Rectangle& rectangle) {
    return rectangle.position.y + rectangle.size.height - 1;
}

} // namespace

void DrawContext::SetScrollOffset(svl::Point offset) {
    offset_ = offset;
    // With offset (0, 40) the origin is (0, -40), so document row 40 appears at the control's top.
    control_.SetMapMode({{-offset.x, -offset.y}});
}

void DrawContext::MoveToBaseline(const LineMetrics& line) {
    position_ = {line_start_.x, line_start_.y + line.ascent};
}

void DrawContext::EndLine(const LineMetrics& line, std::int32_t extra_spacing) {
    // Taken before the position returns to the line start, which would lose how far the text
    // reached.
    extent_.width = std::max(extent_.width, position_.x);
    position_ = {line_start_.x, position_.y + line.leading + extra_spacing + line.descent};
    extent_.height = std::max(extent_.height, position_.y + line.descent);
}

void DrawContext::NewRow(std::int32_t height) {
    extent_.width = std::max(extent_.width, position_.x);
    position_ = {line_start_.x, position_.y + height};
    // Height 16 from y 32 gives y 48 and an extent of at least 80.
    extent_.height = std::max(extent_.height, position_.y + 2 * height);
}

// The font's alignment decides which part of the text the position marks: with y 100, ascent 12
// and descent 4 the top is 88 for the base line, 84 for the bottom and 100 for the top.
std::int32_t DrawContext::TextTop() const {
    const svl::FontMetric metric = control_.GetFontMetric();
    switch (control_.GetFont().GetAlign()) {
    case svl::FontAlign::kBaseline:
        return position_.y - metric.ascent;
    case svl::FontAlign::kBottom:
        return position_.y - metric.ascent - metric.descent;
    case svl::FontAlign::kTop:
        break;
    }
    return position_.y;
}

svl::Rectangle DrawContext::Draw(const svl::String& text) {
    const svl::Size size = control_.GetTextSize(text);
    // Worked out before the position moves. An empty text has width 0 but keeps the line's height.
    const svl::Rectangle covered{{position_.x, TextTop()},
                                 size.width > 0 ? size : svl::Size{0, size.height}};
    control_.DrawText(position_, text);
    position_.x += size.width;
    return covered;
}

void DrawContext::DrawText(const CDynString& text) {
    Draw(ToUiText(text));
}

void DrawContext::DrawWideText(const CWideString& text) {
    Draw(ToUiText(WideToDynString(text)));
}

void DrawContext::DrawString(const svl::String& text) {
    Draw(text);
}

svl::Rectangle DrawContext::DrawTextBounds(const CDynString& text) {
    return Draw(ToUiText(text));
}

svl::Rectangle DrawContext::DrawWideTextBounds(const CWideString& text) {
    return Draw(ToUiText(WideToDynString(text)));
}

svl::Rectangle DrawContext::DrawTextAt(const svl::String& text) {
    return Draw(text);
}

svl::Rectangle DrawContext::DrawCharactersBounds(const std::u32string& characters) {
    const std::int32_t width = GetCharactersWidth(characters);
    // A space supplies the line height, as these characters have no Windows-1252 text to measure.
    const svl::Rectangle covered{{position_.x, TextTop()},
                                 {width, control_.GetTextSize(svl::String(" ")).height}};
    for (const char32_t character : characters) {
        control_.DrawCharacter(position_, character);
        position_.x += control_.GetCharacterWidth(character);
    }
    return covered;
}

std::int32_t DrawContext::GetCharactersWidth(const std::u32string& characters) const {
    std::int32_t width = 0;
    for (const char32_t character : characters)
        width += control_.GetCharacterWidth(character);
    return width;
}

void DrawContext::DrawTextInCell(const CDynString& text, std::int32_t cell_width, int alignment) {
    DrawStringInCell(ToUiText(text), cell_width, alignment);
}

svl::Rectangle DrawContext::DrawStringInCell(const svl::String& text, std::int32_t cell_width,
                                             int alignment) {
    const std::int32_t text_width = control_.GetTextWidth(text);
    // A text wider than its cell widens the cell, so the indent is never negative. With cell 100
    // and text 40 the indents are 0, 30 and 60.
    const std::int32_t cell = std::max(cell_width, text_width);
    const svl::Point start = position_;
    svl::Rectangle covered;
    if (alignment == kCellLeft || alignment == kCellCentre || alignment == kCellRight) {
        const std::int32_t indent = alignment == kCellLeft     ? 0
                                    : alignment == kCellCentre ? (cell - text_width) / 2
                                                               : cell - text_width;
        position_.x += indent;
        const svl::FontMetric metric = control_.GetFontMetric();
        // One more each way because both ends count: a text 40 wide ends at its left edge + 40.
        covered = {{position_.x, TextTop()}, {text_width + 1, metric.ascent + metric.descent + 1}};
        control_.DrawText(position_, text);
    }
    // Counted from the start, not from the indented position, so the next cell lines up whatever
    // the alignment.
    position_ = {start.x + cell, start.y};
    return covered;
}

svl::Size DrawContext::GetTextSize(const CDynString& text, std::uint32_t first,
                                   std::uint32_t length) const {
    return control_.GetTextSize(ToUiText(text.Mid(first, length)));
}

void DrawContext::ScrollBy(svl::Point offset) {
    // Painting still pending is done while the old offset holds.
    control_.Update();
    const svl::Point old = offset_;
    // Set before the PixelToLogic calls below, which must map with the new origin.
    SetScrollOffset(offset);
    if (old.x != offset.x)
        control_.Scroll(old.x - offset.x, 0);
    if (old.y == offset.y)
        return;
    const svl::Size output = control_.GetOutputSizePixel();
    if (row_height_ <= 0) {
        control_.Scroll(0, old.y - offset.y);
        return;
    }
    // Whole rows only: an output 100 high with rows of 16 moves 96 pixels and repaints the last 4.
    const svl::Rectangle rows{{0, 0}, {output.width, output.height / row_height_ * row_height_}};
    control_.Scroll(0, old.y - offset.y, control_.PixelToLogic(rows));
    // The part row below the whole ones is painted anew.
    control_.Invalidate(control_.PixelToLogic(
        svl::Rectangle{{0, rows.size.height}, {output.width, output.height - rows.size.height}}));
}

void DrawContext::ScrollToShow(const svl::Rectangle& rectangle, int mode) {
    control_.Update();
    const svl::Size output = control_.GetOutputSizePixel();
    const std::int32_t visible_right = offset_.x + output.width - 1;
    const std::int32_t visible_bottom = offset_.y + output.height - 1;
    const std::int32_t left = rectangle.position.x;
    const std::int32_t top = rectangle.position.y;
    if (left >= offset_.x && top >= offset_.y && Right(rectangle) <= visible_right &&
        Bottom(rectangle) <= visible_bottom) {
        return;
    }
    svl::Point target = offset_;
    bool moved_left = false;
    bool moved_vertically = false;
    // A hidden left edge goes first, so a rectangle wider than the view shows its beginning; the
    // same holds for the top. A move to the right leaves moved_left false.
    if (left < offset_.x) {
        target.x = left;
        moved_left = true;
    } else if (Right(rectangle) > visible_right) {
        target.x += Right(rectangle) - visible_right;
    }
    if (top < offset_.y) {
        target.y = top;
        moved_vertically = true;
    } else if (Bottom(rectangle) > visible_bottom) {
        target.y += Bottom(rectangle) - visible_bottom;
        moved_vertically = true;
    }
    if (mode == kShowFromLeft && (moved_left || moved_vertically)) {
        // With a view 200 wide and a rectangle at 300, 20 wide, this gives 100, showing 100 to
        // 299. The right edge 319 is still outside, so the target becomes min(300, 120) = 120,
        // showing 120 to 319.
        target.x = std::max(0, left - output.width);
        // A rectangle further right than one view width would stay out of
        // sight: its right edge is brought in, never past its left edge.
        if (Right(rectangle) > target.x + output.width - 1)
            target.x = std::min(left, Right(rectangle) - output.width + 1);
    }
    ScrollBy(target);
}
