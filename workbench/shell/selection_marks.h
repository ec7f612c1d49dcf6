#pragma once

#include <cstdint>

#include "workbench/shell/draw_context.h"

// A point packed in 32 bits: x in the low half, y in the high half.
constexpr std::uint32_t PackPoint(std::int16_t x, std::int16_t y) {
    return static_cast<std::uint16_t>(x) | (std::uint32_t{static_cast<std::uint16_t>(y)} << 16);
}

// The corners of a text pane's selection, each a point: the anchor (where
// the selection starts, top of its first line), the end (where it starts,
// bottom of its first line), the line top (where it ends, top of its last
// line) and the line bottom (where it ends, bottom of its last line). All
// eight values -10000 means no selection. Both marks are drawn so that
// drawing them again takes them away.
class SelectionMarks {
public:
    static constexpr std::int16_t kNone = -10000;
    // The right edge of every full line of a highlight.
    static constexpr std::int16_t kFullLineRight = 3200;

    // All zero.
    SelectionMarks() = default;

    // No selection.
    void Reset();
    void SetAnchor(std::uint32_t packed) { anchor_ = Unpack(packed); }
    void SetEnd(std::uint32_t packed) { end_ = Unpack(packed); }
    void SetLineTop(std::uint32_t packed) { line_top_ = Unpack(packed); }
    void SetLineBottom(std::uint32_t packed) { line_bottom_ = Unpack(packed); }
    // Anchor (0, -3210), end (0, -3200).
    void Clear();
    // Line top (0, 3200), line bottom (0, 3210).
    void SetDefaultLines();

    svl::Point GetAnchor() const { return anchor_; }
    svl::Point GetEnd() const { return end_; }
    svl::Point GetLineTop() const { return line_top_; }
    svl::Point GetLineBottom() const { return line_bottom_; }

    // Inverts the selection: on one line the rectangle from the anchor to
    // the line bottom; otherwise the first line's rest, the full lines
    // between (from the scroll offset's x) and the last line's start.
    void Highlight(DrawContext& context) const;
    // Draws the selection's outline by exclusive or, as one poly-line.
    void DrawCaret(DrawContext& context) const;

private:
    static svl::Point Unpack(std::uint32_t packed);

    svl::Point anchor_;
    svl::Point end_;
    svl::Point line_top_;
    svl::Point line_bottom_;
};
