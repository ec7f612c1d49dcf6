#pragma once

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "documents/char_attributes.h"
#include "documents/pane_format.h"
#include "documents/project_document.h"
#include "documents/services/tokenizer_ref.h"
#include "platform/ui/cursor.h"
#include "platform/ui/drawing_control.h"
#include "workbench/shell/draw_context.h"
#include "workbench/shell/selection_marks.h"
#include "workbench/workspace/layout_line.h"

// The lines of a project document's text of one kind (0 source, 1
// translation), laid out for a device and painted on it, with the caret and
// selection geometry of a pane.
//
// Formatting is lazy: only the lines around the view are formatted and kept,
// at most 64 beyond each end of it (none while string memory runs low).
// Measures of documents are in 1/3600 inch; pixels = (units × pixels per
// inch + 1800) / 3600. Words wrap at the paragraph's right edge (a word
// longer than the line breaks at the last character that fits, a hyphenated
// word after its hyphen), tabs go to the next half inch past x, and a line
// keeps character cells for at most 256 characters: the caret never stands
// beyond the 256th.
class PaneLayout {
public:
    static constexpr std::size_t kKeptLines = 64;
    static constexpr std::size_t kMaxCellCharacters = 256;
    // FormatLine's answer when lines after the line changed.
    static constexpr int kRestChanged = 32767;
    // A screen layout shows the text's left edge this far from the window's
    // left edge.
    static constexpr std::int32_t kLeftGap = 20;

    // Formatting modes: a paragraph before the list, forward, in place.
    static constexpr int kFormatBefore = 0;
    static constexpr int kFormatForward = 1;
    static constexpr int kFormatInPlace = 2;

    // Lays out `document`'s text of `kind` on `device`; `window` is the
    // pane (the device itself on the screen), null when printing. A screen
    // layout shows the text's left edge 20 pixels from the window's left.
    PaneLayout(svl::DrawingControl& device, svl::DrawingControl* window, CProjectDocument& document,
               int kind);
    PaneLayout(const PaneLayout&) = delete;
    PaneLayout& operator=(const PaneLayout&) = delete;
    virtual ~PaneLayout();

    // The attributes every paragraph starts from; SetDefaultParagraph gives
    // them new measures (validated).
    const CharAttributes& GetDefaultAttributes() const { return defaults_; }
    void SetDefaultParagraph(const ParagraphMetrics& paragraph);

    // The display switches: inline codes and tabs as text, the sentence
    // number "<n>" after each sentence, the fill areas in colours.
    void SetShowCodes(bool on);
    void SetShowSentenceNumbers(bool on);
    void SetShowAreas(bool on);
    bool IsShowingCodes() const { return show_codes_; }
    bool IsShowingSentenceNumbers() const { return show_numbers_; }
    bool IsShowingAreas() const { return show_areas_; }

    // Empties the list and lays out from the start of the paragraph that
    // holds `position` down to the line that holds it, which becomes the top
    // line; repaints.
    void PositionAt(const TextPosition& position);
    // Drops the lines from the sentence's first line on (formatted again
    // when painted); positions the layout at the sentence when none stay.
    void RelayoutFrom(std::int32_t sentence);
    // Formats the lines of a visible sentence again in place and repaints
    // them.
    void RelayoutSentence(std::int32_t sentence);

    // Paints the lines that cross the damaged rectangle, then the caret and
    // the selection.
    void Paint(const svl::Rectangle& damaged);
    // Paints the page from the top line down while lines fit above the
    // bottom margin; the first that does not becomes the next top line.
    // True while lines remain.
    virtual bool PaintPage();
    // Formats one line (kFormatForward, kFormatInPlace): its runs, its
    // metrics and the start of the line after it, merged into the list.
    // Answers the number of new lines, or kRestChanged when lines after it
    // changed.
    virtual int FormatLine(std::size_t line, int mode);
    // Draws a placed line with its fills.
    virtual void DrawLine(std::size_t line);

    // Where a position lies: 0 no lines, 1 before the top line, 2 on a shown
    // line or after the text's end (`cell` its cell), 3 below the view
    // (`cell` the last cell of the bottom line).
    int Locate(const TextPosition& position, std::int32_t& cell);
    // Where y lies: 0 no lines, 1 above the first, 2 on a line (which
    // becomes the cursor line), 3 below the last.
    int HitTest(std::int32_t y);
    // The position of the cell nearest to the point on the line under it,
    // moved past a paragraph code that begins its sentence.
    TextPosition PositionAtPoint(svl::Point point);

    const PaneSelection& GetSelection() const { return selection_; }
    // Sets the selection and shows it and the caret.
    void SetSelection(const PaneSelection& selection);
    // Sets the selection without drawing anything.
    void SetSelectionQuiet(const PaneSelection& selection) { selection_ = selection; }
    bool HasFocus() const { return focus_; }
    // The caret at the end cell when the selection is collapsed and on a
    // shown line, else parked out of sight.
    void PlaceCaret();
    const svl::Cursor& GetCaret() const { return caret_; }
    // Shows the selection's marks: inverted while the pane has the focus,
    // else outlined.
    void ShowSelection();
    void SetFocus(bool focus) { focus_ = focus; }
    // The margins of the painted area above and below, in pixels.
    void SetMargins(std::int32_t top, std::int32_t bottom) {
        top_margin_ = top;
        bottom_margin_ = bottom;
    }

    // Caret moves, one step each way (+1, -1); `extend` keeps the anchor.
    void MoveChar(int direction, bool extend = false);
    void MoveWord(int direction, bool extend = false);
    void MoveLineEnd(int direction, bool extend = false);
    void MoveLine(int direction, bool extend = false);
    void MovePage(int direction, bool extend = false);
    void MoveTextEnd(int direction, bool extend = false);
    // Selects a whole sentence.
    void GoToSentence(std::int32_t sentence);
    // Selects the word under the point.
    void SelectWordAt(svl::Point point);

    // Scrolls by one line; false when there is none that way.
    bool ScrollLines(int direction);
    // Scrolls by the painted area's height, a line short.
    void ScrollPage(int direction);
    // Brings the position into view: one line scrolled when allowed and
    // enough, else positioned anew.
    void ScrollToShow(const TextPosition& position, bool allow_line_scroll);

    // Redraws after an edit (kinds 0 new paragraph, 1 Backspace, 2 Delete,
    // 3 tab, 4 character) whose new caret range is `range`: the edited line
    // alone when its break and height stayed, else the lines from it on;
    // drawing yields to pending input and goes on at the next update.
    void UpdateAfterEdit(int edit_kind, const CTextRange& range);

    // The attributes in force at a position.
    CharAttributes AttributesAt(const TextPosition& position);
    // The font of the selection: that at its start, with a property that
    // changes inside it marked mixed (no face, size 0, normal weight, not
    // italic).
    TextFont FontOfSelection();

    // The lines kept, in order; the top line (first shown) and the bottom
    // line (last shown).
    std::size_t GetLineCount() const { return lines_.size(); }
    const LayoutLine& GetLine(std::size_t index) const { return *lines_[index]; }
    std::size_t GetTopLine() const { return top_; }
    std::size_t GetBottomLine() const { return bottom_; }
    // 0, or 1 after a record could not be had.
    int GetStatus() const { return status_; }
    // The status, which goes back to 0.
    int TakeStatus() { return std::exchange(status_, 0); }
    DrawContext& GetContext() { return context_; }

protected:
    svl::DrawingControl& Device() { return device_; }

private:
    struct Cell {
        std::int32_t x = 0;
        TextPosition position;
        char character = 0;
    };

    // Unit conversions of one axis.
    std::int32_t ToPixels(std::int64_t units) const;
    std::int32_t ToUnits(std::int64_t pixels) const;
    svl::Size OutputSize() const;

    // The sentence's text of the layout's kind; `own` false when the
    // translation shows the source in its place.
    bool SentenceText(std::int32_t sentence, CDynString& text, bool& own);
    std::int32_t SentenceCount();
    // The first sentence of the paragraph holding `sentence`.
    std::int32_t ParagraphStartOf(std::int32_t sentence);
    // A new unformatted line; null (status 1) when no record could be had.
    LinePtr NewLine(const TextPosition& start, const CharAttributes& attributes,
                    bool paragraph_start, std::int32_t x);
    // A line starting the paragraph at `sentence`.
    LinePtr NewParagraphLine(std::int32_t sentence);
    // Formats lines until `index` is formatted and a line follows it or the
    // text ends; false when it cannot be.
    bool EnsureFormatted(std::size_t index);
    // Formats the lines of the paragraph before the first line and puts them
    // in front; false at the text's start.
    bool FormatBefore();
    // Keeps at most kKeptLines before the top and after the bottom line.
    void TrimList();
    bool IsLastLine(std::size_t index) const;
    // Sets the y of the lines from the top down and the bottom line.
    void PlaceLines();
    // The index of the line holding the position; the list's size when none.
    std::size_t LineOf(const TextPosition& position) const;
    // The character cells of a line (kept for the cursor line).
    const std::vector<Cell>& CellsOf(std::size_t line);
    std::int32_t NearestCell(const std::vector<Cell>& cells, std::int32_t x) const;
    std::int32_t CellOf(const std::vector<Cell>& cells, const TextPosition& position) const;
    std::int32_t NextWordStart(const std::vector<Cell>& cells, std::int32_t cell) const;
    std::int32_t PreviousWordStart(const std::vector<Cell>& cells, std::int32_t cell) const;
    // Moves the selection's end (and the anchor unless extending) and
    // brings it into view.
    void MoveTo(const TextPosition& position, bool extend, bool keep_goal);
    // Caret x of a collapsed selection's end; -1 when not shown.
    std::int32_t CaretX();
    // The x of the selection's end, collapsed or not; -1 when not shown.
    std::int32_t EndX();
    // Vertical moves keep the goal column of the moves before them; after
    // anything else moved the end (a click, typing), it is the end's x.
    void TakeGoalFromEnd();
    void HideCaret();
    void FollowCaretHorizontally();
    // The text pieces of a text token, wrapped; false when the line ended.
    struct Formatting;
    bool WrapText(Formatting& state, const CDynString& token, std::uint32_t token_start);
    void AddRun(Formatting& state, LayoutRunKind kind, const svl::Font& font,
                const svl::String& text, const TextPosition& position, std::int32_t width);
    // Ends the line being formatted with `next` as the following line;
    // answers FormatLine's count.
    int MergeNext(std::size_t index, LinePtr next);
    void DropLinesAfter(std::size_t index);
    void SetFont(Formatting& state, const svl::Font& font);
    std::int32_t NextTabStop(std::int32_t x, const CharAttributes& attributes) const;
    void FillBand(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                  svl::ColorName area_colour);
    // Clears the window below the text's last line when it is shown.
    void ClearBelowText();
    // Calls `apply` with each inline code from `from` up to `to`, in order,
    // until it answers false.
    template <typename Apply>
    void WalkCodes(const TextPosition& from, const TextPosition& to, Apply apply);

    DrawContext context_;
    svl::DrawingControl& device_;
    svl::DrawingControl* window_;
    CProjectDocument& document_;
    int kind_;
    int status_ = 0;
    std::deque<LinePtr> lines_;
    std::size_t top_ = 0;
    std::size_t bottom_ = 0;
    bool text_end_reached_ = false;
    std::size_t cell_line_ = static_cast<std::size_t>(-1);
    std::vector<Cell> cells_;
    std::int32_t top_margin_ = 0;
    std::int32_t bottom_margin_ = 0;
    bool focus_ = true;
    std::size_t lines_to_repaint_ = 0;
    CharAttributes defaults_;
    PaneFormat& format_;
    PaneScale x_scale_;
    PaneScale y_scale_;
    bool show_codes_ = false;
    bool show_numbers_ = false;
    bool show_areas_ = false;
    PaneSelection selection_;
    SelectionMarks marks_;
    svl::Cursor caret_;
    std::int32_t goal_x_ = 0;
    // Where the end stood after the last caret move.
    TextPosition goal_end_;
    TokenizerRef tokenizer_{true};
    CDynString token_text_;
};
