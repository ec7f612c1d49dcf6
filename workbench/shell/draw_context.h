#pragma once

#include <cstdint>
#include <string>

#include "core/dyn_string.h"
#include "core/wide_string.h"
#include "platform/ui/drawing_control.h"
#include "platform/ui/geometry.h"
#include "platform/ui/ui_string.h"
#include "workbench/shell/line_metrics.h"

// The alignments of text in a cell; any other draws nothing but still
// takes the cell.
constexpr int kCellLeft = 0;
constexpr int kCellCentre = 1;
constexpr int kCellRight = 2;

// The modes of ScrollToShow: 0 scrolls only as far as needed; 1 also puts
// the left edge back after a move to the left or any vertical move.
constexpr int kShowNearest = 0;
constexpr int kShowFromLeft = 1;

// The drawing state of a canvas while it paints: the position where the
// next text goes, the scroll offset (the logical point at the control's
// top-left corner), the extent that painting has reached (the scroll bars'
// ranges come from it), the line start (left margin and top of the line
// being drawn) and the row height (0 for none; otherwise vertical scrolling
// goes by whole rows). All start at zero. It draws on, measures with and
// scrolls its control, in the control's current font.
//
// Each text operation draws at the position and moves the position right
// by the width drawn; only MoveToBaseline, EndLine and NewRow widen the
// extent. Text is Windows-1252; wide text is narrowed first (characters
// above 255 become '.').
class DrawContext {
public:
    explicit DrawContext(svl::DrawingControl& control) : control_(control) {}

    svl::DrawingControl& GetControl() const { return control_; }
    svl::Point GetPos() const { return position_; }
    void SetPos(svl::Point position) { position_ = position; }
    svl::Point GetScrollOffset() const { return offset_; }
    // Stores the offset and moves the control's map mode origin to (-x, -y),
    // so that all drawing uses document coordinates.
    void SetScrollOffset(svl::Point offset);
    svl::Size GetExtent() const { return extent_; }
    void SetExtent(svl::Size extent) { extent_ = extent; }
    svl::Point GetLineStart() const { return line_start_; }
    void SetLineStart(svl::Point start) { line_start_ = start; }
    std::int32_t GetRowHeight() const { return row_height_; }
    void SetRowHeight(std::int32_t height) { row_height_ = height; }

    // Position := (line start x, line start y + ascent).
    void MoveToBaseline(const LineMetrics& line);
    // Ends a line: the extent takes the position's x; the position goes to
    // the line start's x, down by leading + extra + descent; the extent
    // takes the new y + descent.
    void EndLine(const LineMetrics& line, std::int32_t extra_spacing);
    // Ends a row of height h: as EndLine, down by h, the extent taking the
    // new y + 2h.
    void NewRow(std::int32_t height);

    void DrawText(const CDynString& text);
    void DrawWideText(const CWideString& text);
    void DrawString(const svl::String& text);
    // As the above, answering the rectangle covered: from the position's x,
    // and from its y less the ascent (font aligned to the base line) or the
    // ascent and descent (aligned to the bottom), as wide as the text and
    // as high as its line; empty for an empty text.
    svl::Rectangle DrawTextBounds(const CDynString& text);
    svl::Rectangle DrawWideTextBounds(const CWideString& text);
    svl::Rectangle DrawTextAt(const svl::String& text);
    // The same for characters Windows-1252 lacks (Unicode code points),
    // and their width, nothing drawn.
    svl::Rectangle DrawCharactersBounds(const std::u32string& characters);
    std::int32_t GetCharactersWidth(const std::u32string& characters) const;
    // Draws the text in a cell of max(cell width, text width) with the
    // alignment (kCellLeft ...), then moves the position right by the cell.
    void DrawTextInCell(const CDynString& text, std::int32_t cell_width, int alignment);
    // The same, answering the rectangle from the text's left edge to that
    // edge + the text's width, and from its top to that top + its height
    // (both ends included); empty when the alignment drew nothing.
    svl::Rectangle DrawStringInCell(const svl::String& text, std::int32_t cell_width,
                                    int alignment);
    // The size of `length` characters from `first`, nothing drawn.
    svl::Size GetTextSize(const CDynString& text, std::uint32_t first, std::uint32_t length) const;

    // Scrolls the view to a new offset: the control is updated, the offset
    // set and the pixels moved; vertically, with a row height, only the
    // whole rows move and the part row at the bottom is painted anew.
    void ScrollBy(svl::Point offset);
    // Scrolls so that the rectangle is visible (kShowNearest,
    // kShowFromLeft); a rectangle already visible changes nothing.
    void ScrollToShow(const svl::Rectangle& rectangle, int mode);

private:
    // The top of a text drawn at the position in the current font.
    std::int32_t TextTop() const;
    svl::Rectangle Draw(const svl::String& text);

    svl::DrawingControl& control_;
    svl::Point position_;
    svl::Point offset_;
    svl::Size extent_;
    svl::Point line_start_;
    std::int32_t row_height_ = 0;
};
