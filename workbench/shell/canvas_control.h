#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/drawing_control.h"
#include "platform/ui/link.h"
#include "workbench/shell/draw_context.h"

// An owner-drawn control of a dialog with a DrawContext and up to two of
// the dialog's scroll bars, which follow the painted extent. A subclass's
// Paint draws everything through the context (moving the position and
// widening the extent), sets the extent and calls UpdateScrollBars. A new
// size clears the extent and repaints all.
class CanvasControl : public svl::DrawingControl {
public:
    CanvasControl(svl::Window* parent, svl::ResId id);
    // Hides the control and gives the attached bars their handlers back.
    ~CanvasControl() override;

    DrawContext& GetContext() { return context_; }

    svl::Point GetPos() const { return context_.GetPos(); }
    void SetPos(svl::Point position) { context_.SetPos(position); }
    void SetLineStart(svl::Point start) { context_.SetLineStart(start); }
    svl::Size GetExtent() const { return context_.GetExtent(); }
    void SetExtent(svl::Size extent) { context_.SetExtent(extent); }
    svl::Point GetScrollOffset() const { return context_.GetScrollOffset(); }
    void MoveToBaseline(const LineMetrics& line) { context_.MoveToBaseline(line); }
    void EndLine(const LineMetrics& line, std::int32_t extra) { context_.EndLine(line, extra); }
    void NewRow(std::int32_t height) { context_.NewRow(height); }
    using svl::OutputDevice::DrawText;
    void DrawText(const CDynString& text) { context_.DrawText(text); }
    void DrawWideText(const CWideString& text) { context_.DrawWideText(text); }
    svl::Rectangle DrawTextBounds(const CDynString& text) { return context_.DrawTextBounds(text); }
    svl::Rectangle DrawWideTextBounds(const CWideString& text) {
        return context_.DrawWideTextBounds(text);
    }
    void DrawString(const svl::String& text) { context_.DrawString(text); }
    svl::Rectangle DrawCharactersBounds(const std::u32string& characters) {
        return context_.DrawCharactersBounds(characters);
    }
    std::int32_t GetCharactersWidth(const std::u32string& characters) const {
        return context_.GetCharactersWidth(characters);
    }
    void DrawTextInCell(const CDynString& text, std::int32_t cell, int alignment) {
        context_.DrawTextInCell(text, cell, alignment);
    }
    using svl::OutputDevice::GetTextSize;
    svl::Size GetTextSize(const CDynString& text, std::uint32_t first, std::uint32_t length) const {
        return context_.GetTextSize(text, first, length);
    }

    // Attaches the bars (either may be null): each bar given keeps its
    // handler, which runs after the canvas has scrolled.
    void AttachScrollBar(svl::ScrollBar* horizontal, svl::ScrollBar* vertical);
    // The line step of each attached bar.
    void SetLineSizes(std::int32_t horizontal, std::int32_t vertical);
    // Fits the bars to the extent: a bar whose direction the contents fit
    // in is disabled and the view goes back to 0 in that direction; else
    // its range is 0 to extent - output size and its page the output size
    // (vertically whole rows when a row height is set).
    void UpdateScrollBars();
    // The bars' thumbs to the point (each bar clamps its own) and the
    // result as the scroll offset, no pixels moved: before a full repaint.
    void ScrollTo(svl::Point point);
    // As ScrollTo, moving the contents to the new offset.
    void ScrollToOffset(svl::Point point);
    // Scrolls so that the rectangle is visible (kShowNearest,
    // kShowFromLeft) and puts the thumbs at the new offset; nothing
    // without bars, or for a rectangle less than 2 wide or high.
    void ScrollIntoView(const svl::Rectangle& rectangle, int mode);

    void Resize() override;

protected:
    void OnHorizontalScroll();
    void OnVerticalScroll();

private:
    // The point with each attached bar's thumb set to its coordinate and
    // read back.
    svl::Point ThumbsTo(svl::Point point);

    DrawContext context_;
    svl::ScrollBar* horizontal_ = nullptr;
    svl::ScrollBar* vertical_ = nullptr;
    svl::Link old_horizontal_;
    svl::Link old_vertical_;
};
