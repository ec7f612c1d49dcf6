// The caret and selection geometry of PaneLayout: character cells, hit
// tests, caret moves, scrolling and the update after an edit.

#include <algorithm>
#include <cstring>
#include <optional>

#include "documents/sentence_codes.h"
#include "platform/ui/application.h"
#include "workbench/workspace/pane_layout.h"
#include "workbench/workspace/text_font_conversion.h"

namespace {

// A caret out of sight.
constexpr std::int32_t kParkedX = -10;
// The end of a whole sentence, trimmed by the document.
constexpr std::int32_t kSentenceEnd = 32767;

// The characters that end a word besides blanks, tabs and the line's end.
bool IsSeparator(char c) {
    // strchr also finds the terminating zero of its string, so without the test for 0 the open
    // cell at a line's end would count as a separator.
    return c != 0 && std::strchr(".:;\xA1!\xBF?", c) != nullptr;
}

bool IsBlank(char c) {
    return c == ' ';
}

// How many stored characters a shown character takes: the escapes of '\',
// '<' and '>' four.
std::int32_t StoredLength(char c) {
    return c == '\\' || c == '<' || c == '>' ? 4 : 1;
}

// The cell character of a character that Windows-1252 lacks: neither a
// blank nor a word's end.
constexpr char kShownCharacter = 'x';

} // namespace

// Answers a reference to the one cache, cells_, which the next call for another line refills. A
// caller that needs the cells across ShowSelection, Locate or another CellsOf must copy them. The
// cache is keyed by index alone, so code that shifts the lines has to reset cell_line_, as
// FormatBefore does. An index past the list gives an empty vector, while a kept line gives at
// least one cell.
const std::vector<PaneLayout::Cell>& PaneLayout::CellsOf(std::size_t index) {
    if (index == cell_line_)
        return cells_;
    cells_.clear();
    cell_line_ = index;
    if (index >= lines_.size())
        return cells_;
    const LayoutLine& line = *lines_[index];
    // The last cell is kept open: it has a place but no character yet. The next character fills it
    // and opens another, so n characters give n + 1 cells, and the last one is the caret's place
    // after the text.
    cells_.push_back({line.x, line.start, 0});
    const std::size_t limit = kMaxCellCharacters + 1;
    for (const PoolPtr<LayoutRun>& run : line.runs) {
        // The number is not part of the stored text, so it gets no cells and the caret cannot
        // stand inside it. The next run moves the open cell to its own x.
        if (run->kind == LayoutRunKind::kNumber)
            continue;
        // The open cell after the last character takes the run's start.
        cells_.back().x = run->x;
        cells_.back().position = run->position;
        if (run->IsTab()) {
            if (cells_.size() >= limit)
                break;
            cells_.back().character = '\t';
            TextPosition next = run->position;
            ++next.offset;
            cells_.push_back({run->end_x, next, 0});
            continue;
        }
        if (run->kind == LayoutRunKind::kCharacter) {
            // One character on the screen, its whole code in the text.
            if (cells_.size() >= limit)
                break;
            cells_.back().character = kShownCharacter;
            TextPosition next = run->position;
            next.offset += static_cast<std::int32_t>(run->text.Len());
            cells_.push_back({run->end_x, next, 0});
            continue;
        }
        device_.SetFont(run->font);
        const std::string& text = run->text.Bytes();
        // Offsets count stored characters and x counts shown ones. A text run "a<b" at offset 10
        // gives cells at 10, 11 and 15 and an open one at 16, since '<' takes four stored
        // characters. In a code run each character counts as one. The reference `cell` may dangle
        // after push_back, so x and next are worked out first.
        for (const char c : text) {
            if (cells_.size() >= limit)
                break;
            Cell& cell = cells_.back();
            cell.character = c;
            TextPosition next = cell.position;
            next.offset += run->kind == LayoutRunKind::kCode ? 1 : StoredLength(c);
            const std::int32_t x = cell.x + device_.GetTextWidth(svl::String(std::string(1, c)));
            cells_.push_back({x, next, 0});
        }
    }
    cells_.back().character = 0;
    return cells_;
}

// Picks the nearer edge of the character under x: with edges 10 and 20, x = 15 gives the left cell
// and x = 16 the right one. Left of the first cell gives 0, beyond the last gives the last. An
// empty vector also gives 0, so the caller must know that there are cells before indexing with it.
std::int32_t PaneLayout::NearestCell(const std::vector<Cell>& cells, std::int32_t x) const {
    if (cells.empty() || x <= cells.front().x)
        return 0;
    for (std::size_t k = 0; k + 1 < cells.size(); ++k) {
        const std::int32_t left = cells[k].x;
        const std::int32_t right = cells[k + 1].x;
        if (x < right)
            return static_cast<std::int32_t>(x * 2 > left + right ? k + 1 : k);
    }
    return static_cast<std::int32_t>(cells.size() - 1);
}

// Finds the last cell that does not lie after the position, which relies on cells ascending in the
// text. A position inside an escape or a code falls back to the cell that begins it: with cells at
// 10, 11 and 15, offset 13 gives the cell at 11.
std::int32_t PaneLayout::CellOf(const std::vector<Cell>& cells,
                                const TextPosition& position) const {
    std::int32_t found = 0;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if ((position < cells[k].position))
            break;
        found = static_cast<std::int32_t>(k);
    }
    return found;
}

// Leaves `cell` untouched when it answers 0 or 1, so callers set it to 0 beforehand. PlaceLines
// runs first because the comparisons need an up-to-date bottom_. A position that no line holds and
// that is not before the first line counts as lying on the last line of the list.
int PaneLayout::Locate(const TextPosition& position, std::int32_t& cell) {
    if (lines_.empty())
        return 0;
    PlaceLines();
    const std::size_t line = LineOf(position);
    if (line < top_ || (line == lines_.size() && (position < lines_.front()->start)))
        return 1;
    if (line > bottom_ && line < lines_.size()) {
        cell = static_cast<std::int32_t>(CellsOf(bottom_).size()) - 1;
        return 3;
    }
    const std::size_t shown = std::min(line, lines_.size() - 1);
    cell = CellOf(CellsOf(shown), position);
    return 2;
}

int PaneLayout::HitTest(std::int32_t y) {
    if (lines_.empty())
        return 0;
    PlaceLines();
    if (y < lines_[top_]->y)
        return 1;
    for (std::size_t k = top_; k <= bottom_; ++k) {
        const LayoutLine& line = *lines_[k];
        if (y < line.y + line.metrics.height) {
            // Called for its effect: it makes k the cursor line, and callers read cell_line_ after
            // an answer of 2. After 1 or 3 cell_line_ may still name an older line, so they take
            // top_ or bottom_ instead.
            CellsOf(k);
            return 2;
        }
    }
    return 3;
}

TextPosition PaneLayout::PositionAtPoint(svl::Point point) {
    const int where = HitTest(point.y);
    if (where == 0)
        return {};
    const std::size_t line = where == 1 ? top_ : where == 3 ? bottom_ : cell_line_;
    const std::vector<Cell>& cells = CellsOf(line);
    // The point is relative to the window while cell x values do not include the horizontal
    // scroll, so the scroll offset is added before they are compared.
    TextPosition position =
        cells[NearestCell(cells, point.x + context_.GetScrollOffset().x)].position;
    CDynString text;
    bool own = true;
    // A click at the start of a paragraph must not put the caret before or within the paragraph
    // code, where typed text would split it from the sentence's start. The offset is tested first,
    // which spares fetching the text for most clicks.
    if (position.offset < static_cast<std::int32_t>(kParagraphCodeLength) &&
        SentenceText(position.sentence, text, own) && IsParagraphStart(text)) {
        position.offset = kParagraphCodeLength;
    }
    return position;
}

void PaneLayout::SetSelection(const PaneSelection& selection) {
    // Inverting twice restores the pixels, so showing the old selection again takes its marks
    // away. This has to happen while selection_ still holds the old range, or the wrong area would
    // be inverted.
    ShowSelection();
    selection_ = selection;
    ShowSelection();
    PlaceCaret();
}

// Stricter than EndX: it answers -1 for a selection that is not collapsed, and also when no line
// holds the end, where EndX falls back to the last line.
std::int32_t PaneLayout::CaretX() {
    std::int32_t cell = 0;
    if (!selection_.IsCollapsed() || Locate(selection_.end, cell) != 2)
        return -1;
    const std::size_t line = LineOf(selection_.end);
    if (line > bottom_ || line >= lines_.size())
        return -1;
    return CellsOf(line)[static_cast<std::size_t>(cell)].x;
}

void PaneLayout::PlaceCaret() {
    const std::int32_t x = CaretX();
    if (x < 0) {
        caret_.SetPos({kParkedX, 0});
        return;
    }
    const LayoutLine& line = *lines_[std::min(LineOf(selection_.end), lines_.size() - 1)];
    caret_.SetSize({1, line.metrics.height});
    caret_.SetPos({x, line.y});
    // Reached when the end is on a shown line. A caret hidden by HideCaret and then parked stays
    // hidden until a later call finds it in view.
    caret_.Show();
}

void PaneLayout::HideCaret() {
    caret_.Hide();
}

void PaneLayout::ShowSelection() {
    if (selection_.IsCollapsed() || lines_.empty())
        return;
    TextPosition from = selection_.anchor;
    TextPosition to = selection_.end;
    if ((to < from))
        std::swap(from, to);
    // Turns one end of the selection into an x and a vertical extent. An end above the view
    // becomes a zero-height edge at y 0, and one below it a zero-height edge at the window's
    // bottom, so the marks between the two corners cover just the visible part.
    auto corner = [&](const TextPosition& position, std::int32_t& x, std::int32_t& top,
                      std::int32_t& bottom) {
        std::int32_t cell = 0;
        const int where = Locate(position, cell);
        if (where == 1) {
            x = lines_[top_]->x;
            top = bottom = 0;
            return;
        }
        const std::size_t line = where == 3 ? bottom_ : std::min(LineOf(position), bottom_);
        const LayoutLine& shown = *lines_[line];
        x = where == 3 ? SelectionMarks::kFullLineRight
                       : CellsOf(line)[static_cast<std::size_t>(cell)].x;
        top = shown.y;
        bottom = shown.y + shown.metrics.height;
        if (where == 3)
            top = bottom = OutputSize().height;
    };
    std::int32_t x1 = 0, top1 = 0, bottom1 = 0, x2 = 0, top2 = 0, bottom2 = 0;
    corner(from, x1, top1, bottom1);
    corner(to, x2, top2, bottom2);
    // The four points are two vertical edges: the first pair is the top and bottom at the
    // selection's start, the second pair those at its end. Coordinates are narrowed to 16 bits to
    // be packed.
    marks_.SetAnchor(PackPoint(static_cast<std::int16_t>(x1), static_cast<std::int16_t>(top1)));
    marks_.SetEnd(PackPoint(static_cast<std::int16_t>(x1), static_cast<std::int16_t>(bottom1)));
    marks_.SetLineTop(PackPoint(static_cast<std::int16_t>(x2), static_cast<std::int16_t>(top2)));
    marks_.SetLineBottom(
        PackPoint(static_cast<std::int16_t>(x2), static_cast<std::int16_t>(bottom2)));
    if (focus_)
        marks_.Highlight(context_);
    else
        marks_.DrawCaret(context_);
}

void PaneLayout::FollowCaretHorizontally() {
    if (window_ == nullptr)
        return;
    // CaretX is -1 unless the selection is collapsed, so extending a selection does not scroll
    // sideways here.
    const std::int32_t x = CaretX();
    if (x < 0)
        return;
    goal_x_ = std::max(goal_x_, lines_.empty() ? 0 : lines_[top_]->x);
    const std::int32_t left = context_.GetScrollOffset().x;
    const std::int32_t width = OutputSize().width;
    if (x < left || x >= left + width)
        context_.ScrollBy({std::max(0, x - kLeftGap), 0});
}

std::int32_t PaneLayout::EndX() {
    std::int32_t cell = 0;
    if (Locate(selection_.end, cell) != 2)
        return -1;
    return CellsOf(
               std::min(LineOf(selection_.end), lines_.size() - 1))[static_cast<std::size_t>(cell)]
        .x;
}

// When the end is still where the last caret move left it, the goal stays. From x = 200, moving
// down over a line that ends at 80 and on to a long line therefore returns to 200 instead of 80.
// If the end is out of view, the old goal is kept too.
void PaneLayout::TakeGoalFromEnd() {
    if (selection_.end == goal_end_)
        return;
    if (const std::int32_t x = EndX(); x >= 0)
        goal_x_ = x;
}

void PaneLayout::MoveTo(const TextPosition& position, bool extend, bool keep_goal) {
    // The old marks must go before the end changes and before scrolling shifts the pixels they
    // were drawn on. Update then has the window paint what scrolling uncovered before the new
    // marks are inverted over it.
    ShowSelection();
    HideCaret();
    selection_.end = position;
    if (!extend)
        selection_.anchor = position;
    ScrollToShow(position, true);
    if (window_ != nullptr)
        window_->Update();
    ShowSelection();
    PlaceCaret();
    if (!keep_goal)
        goal_x_ = std::max(0, EndX());
    goal_end_ = selection_.end;
    FollowCaretHorizontally();
}

void PaneLayout::MoveChar(int direction, bool extend) {
    std::int32_t cell = 0;
    if (Locate(selection_.end, cell) == 0)
        return;
    std::size_t line = std::min(LineOf(selection_.end), lines_.size() - 1);
    // A copy, because CellsOf for a neighbouring line below refills the cache. One step goes from
    // cell to cell, so it crosses an escape or a whole character code at once.
    std::vector<Cell> cells = CellsOf(line);
    const std::int32_t last = static_cast<std::int32_t>(cells.size()) - 1;
    TextPosition target = cells[static_cast<std::size_t>(cell)].position;
    if (direction > 0 && cell < last) {
        target = cells[static_cast<std::size_t>(cell + 1)].position;
    } else if (direction > 0) {
        if (EnsureFormatted(line + 1))
            target = CellsOf(line + 1).front().position;
        else
            target = cells.back().position;
    } else if (cell > 0) {
        target = cells[static_cast<std::size_t>(cell - 1)].position;
    } else if (line > 0 || FormatBefore()) {
        // FormatBefore may have put lines in front, which makes the earlier index stale. At the
        // start of the text the target stays the current cell, and MoveTo still collapses the
        // selection unless extending.
        line = LineOf(selection_.end);
        if (line > 0 && line < lines_.size())
            target = CellsOf(line - 1).back().position;
    }
    MoveTo(target, extend, false);
}

// A word takes the blanks after it along, while separators and tabs stop it. In "ab  cd." cell 0
// leads to 4, 4 to 6 (the period) and 6 to 7 (the line's end). A run of separators is one step,
// each tab a step of its own. The result does not pass the last cell.
std::int32_t PaneLayout::NextWordStart(const std::vector<Cell>& cells, std::int32_t cell) const {
    const std::int32_t last = static_cast<std::int32_t>(cells.size()) - 1;
    if (cell >= last)
        return last;
    auto at = [&](std::int32_t k) { return cells[static_cast<std::size_t>(k)].character; };
    std::int32_t k = cell;
    if (IsBlank(at(k))) {
        while (k < last && IsBlank(at(k)))
            ++k;
    } else if (at(k) == '\t') {
        ++k;
    } else if (IsSeparator(at(k))) {
        while (k < last && IsSeparator(at(k)))
            ++k;
    } else {
        while (k < last && !IsBlank(at(k)) && at(k) != '\t' && !IsSeparator(at(k)))
            ++k;
        while (k < last && IsBlank(at(k)))
            ++k;
    }
    return k;
}

// Looks at the character before the caret, k - 1. Blanks are skipped together with the word before
// them: in "ab  cd." cell 7 leads to 6, 6 to 4 and 4 to 0. In "a. b" cell 3 leads to 2, because
// the separator ends the step.
std::int32_t PaneLayout::PreviousWordStart(const std::vector<Cell>& cells,
                                           std::int32_t cell) const {
    if (cell <= 0)
        return 0;
    auto at = [&](std::int32_t k) { return cells[static_cast<std::size_t>(k)].character; };
    std::int32_t k = cell;
    if (IsBlank(at(k - 1))) {
        while (k > 0 && IsBlank(at(k - 1)))
            --k;
        while (k > 0 && !IsBlank(at(k - 1)) && at(k - 1) != '\t' && !IsSeparator(at(k - 1)))
            --k;
    } else if (at(k - 1) == '\t') {
        --k;
    } else if (IsSeparator(at(k - 1))) {
        while (k > 0 && IsSeparator(at(k - 1)))
            --k;
    } else {
        while (k > 0 && !IsBlank(at(k - 1)) && at(k - 1) != '\t' && !IsSeparator(at(k - 1)))
            --k;
    }
    return k;
}

void PaneLayout::MoveWord(int direction, bool extend) {
    std::int32_t cell = 0;
    if (Locate(selection_.end, cell) == 0)
        return;
    const std::size_t line = std::min(LineOf(selection_.end), lines_.size() - 1);
    const std::vector<Cell> cells = CellsOf(line);
    const std::int32_t last = static_cast<std::int32_t>(cells.size()) - 1;
    // Word steps stay within one line's cells. At either end of the line MoveChar makes the step,
    // as it can format and enter the neighbouring line.
    if ((direction > 0 && cell >= last) || (direction < 0 && cell == 0)) {
        MoveChar(direction, extend);
        return;
    }
    const std::int32_t target =
        direction > 0 ? NextWordStart(cells, cell) : PreviousWordStart(cells, cell);
    MoveTo(cells[static_cast<std::size_t>(target)].position, extend, false);
}

void PaneLayout::MoveLineEnd(int direction, bool extend) {
    std::int32_t cell = 0;
    if (Locate(selection_.end, cell) == 0)
        return;
    // The copy is needed: MoveTo takes the position by reference and calls ShowSelection before
    // storing it, which may refill cells_ and leave a reference into the cache pointing at other
    // data. MoveWord, MoveLine and MovePage copy for the same reason.
    const std::vector<Cell> cells = CellsOf(std::min(LineOf(selection_.end), lines_.size() - 1));
    MoveTo(direction > 0 ? cells.back().position : cells.front().position, extend, false);
}

void PaneLayout::MoveLine(int direction, bool extend) {
    std::int32_t cell = 0;
    if (Locate(selection_.end, cell) == 0)
        return;
    TakeGoalFromEnd();
    std::size_t line = std::min(LineOf(selection_.end), lines_.size() - 1);
    if (direction > 0) {
        if (!EnsureFormatted(line + 1))
            return;
        if (line >= bottom_)
            ScrollLines(1);
        // Scrolling trims the list and may drop lines in front, and FormatBefore adds some there,
        // so the line is looked up again by position after each of these steps instead of reusing
        // the index.
        line = LineOf(selection_.end) + 1;
    } else {
        if (line == 0 && !FormatBefore())
            return;
        line = LineOf(selection_.end);
        if (line <= top_)
            ScrollLines(-1);
        line = LineOf(selection_.end) - 1;
    }
    if (line >= lines_.size())
        return;
    const std::vector<Cell> cells = CellsOf(line);
    MoveTo(cells[static_cast<std::size_t>(NearestCell(cells, goal_x_))].position, extend, true);
}

// Remembers the y of the caret's line, scrolls, and takes the line now at that y, so the caret
// keeps its height in the view. Where no line is at that y, the top or the bottom line is used.
void PaneLayout::MovePage(int direction, bool extend) {
    TakeGoalFromEnd();
    std::int32_t y = 0;
    const std::size_t line = LineOf(selection_.end);
    if (line < lines_.size())
        y = std::max(0, lines_[line]->y);
    ScrollPage(direction);
    const int where = HitTest(y);
    if (where == 0)
        return;
    const std::size_t target = where == 2 ? cell_line_ : where == 1 ? top_ : bottom_;
    const std::vector<Cell> cells = CellsOf(target);
    MoveTo(cells[static_cast<std::size_t>(NearestCell(cells, goal_x_))].position, extend, true);
}

void PaneLayout::MoveTextEnd(int direction, bool extend) {
    svl::Application* application = svl::GetpApp();
    if (application != nullptr)
        application->Wait(true);
    // A document without sentences would give -1 here; max keeps it at sentence 0.
    const TextPosition target{direction > 0 ? std::max(0, SentenceCount() - 1) : 0, 0,
                              CTextPosition::kSide};
    PositionAt(target);
    MoveTo(target, extend, false);
    if (application != nullptr)
        application->Wait(false);
}

void PaneLayout::GoToSentence(std::int32_t sentence) {
    CTextRange range({sentence, 0, CTextPosition::kSide},
                     {sentence, kSentenceEnd, CTextPosition::kSide});
    document_.TrimToContent(kind_, range);
    ShowSelection();
    selection_.anchor = range.start;
    selection_.end = range.end;
    ScrollToShow(range.start, true);
    // The old marks were taken away above; the new ones come with the repaint, not from
    // ShowSelection. goal_end_ is left alone, so the next vertical move normally takes its column
    // from the new end.
    if (window_ != nullptr)
        window_->Invalidate();
}

void PaneLayout::SelectWordAt(svl::Point point) {
    const int where = HitTest(point.y);
    if (where != 2)
        return;
    // Copied because ShowSelection below may refill cells_ before both ends of the word have been
    // read from it.
    const std::vector<Cell> cells = CellsOf(cell_line_);
    const std::int32_t cell = NearestCell(cells, point.x + context_.GetScrollOffset().x);
    ShowSelection();
    selection_.anchor = cells[static_cast<std::size_t>(PreviousWordStart(cells, cell))].position;
    selection_.end = cells[static_cast<std::size_t>(NextWordStart(cells, cell))].position;
    ShowSelection();
    PlaceCaret();
}

// Layout can only run forward from a paragraph's start, so lines above the first are found by
// formatting down to it. If the first line begins a paragraph, the sentence before it picks the
// paragraph; otherwise the first line's own paragraph is laid out again from its start.
bool PaneLayout::FormatBefore() {
    if (lines_.empty())
        return false;
    LayoutLine* old_first = lines_.front().get();
    const TextPosition old_start = old_first->start;
    std::int32_t sentence = old_start.sentence;
    if (old_first->paragraph_start && old_start.offset == 0) {
        if (sentence == 0)
            return false;
        --sentence;
    }
    LinePtr first = NewParagraphLine(ParagraphStartOf(sentence));
    if (!first)
        return false;
    const std::size_t size_before = lines_.size();
    lines_.push_front(std::move(first));
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        FormatLine(k, kFormatBefore);
        // Formatting a line also merges the line after it into the list. The loop ends when it
        // meets the old first line or one that starts no earlier. old_first is only compared, not
        // followed, since merging may have replaced that line; its start was copied beforehand.
        if (k + 1 >= lines_.size() || lines_[k + 1].get() == old_first ||
            !(lines_[k + 1]->start < old_start)) {
            break;
        }
    }
    const std::size_t added = lines_.size() - size_before;
    // The indexes move with the lines: with 3 lines added, a top_ of 0 becomes 3 and the same line
    // stays on top. The cell cache is keyed by index and would now name another line, so it is
    // dropped.
    top_ += added;
    bottom_ += added;
    cell_line_ = static_cast<std::size_t>(-1);
    return added > 0;
}

bool PaneLayout::ScrollLines(int direction) {
    if (lines_.empty())
        return false;
    if (direction > 0) {
        if (!EnsureFormatted(top_ + 1) || IsLastLine(top_))
            return false;
        // Pending damage is painted before the pixels move; otherwise unpainted areas would be
        // shifted along with the rest.
        if (window_ != nullptr)
            window_->Update();
        const std::int32_t height = lines_[top_]->metrics.height;
        ++top_;
        device_.Scroll(0, -height);
    } else {
        if (top_ == 0 && !FormatBefore())
            return false;
        if (window_ != nullptr)
            window_->Update();
        --top_;
        EnsureFormatted(top_);
        device_.Scroll(0, lines_[top_]->metrics.height);
    }
    // PlaceLines comes before TrimList, which measures from bottom_. Trimming can drop lines in
    // front, so line indexes held by a caller are stale after this.
    PlaceLines();
    TrimList();
    return true;
}

void PaneLayout::ScrollPage(int direction) {
    const std::int32_t area = OutputSize().height - top_margin_;
    std::int32_t sum = 0;
    bool moved = false;
    for (;;) {
        std::size_t next = top_;
        if (direction > 0) {
            if (!EnsureFormatted(top_ + 1) || IsLastLine(top_))
                break;
            sum += lines_[top_]->metrics.height;
            next = top_ + 1;
        } else {
            if (top_ == 0 && !FormatBefore())
                break;
            next = top_ - 1;
            EnsureFormatted(next);
            sum += lines_[next]->metrics.height;
        }
        // Tested before top_ moves, so the step stays below the painted height: with an area of
        // 100 and lines of 30, the sums 30, 60 and 90 are taken and 120 stops, which moves three
        // lines.
        if (sum >= area)
            break;
        top_ = next;
        moved = true;
    }
    if (!moved)
        return;
    PlaceLines();
    TrimList();
    if (window_ != nullptr)
        window_->Invalidate();
}

void PaneLayout::ScrollToShow(const TextPosition& position, bool allow_line_scroll) {
    std::int32_t cell = 0;
    int where = Locate(position, cell);
    if (where == 2)
        return;
    if (allow_line_scroll && (where == 1 || where == 3) && ScrollLines(where == 1 ? -1 : 1)) {
        where = Locate(position, cell);
        if (where == 2)
            return;
    }
    // Reached when a line scroll was not allowed, not possible or not enough. The layout is then
    // rebuilt with the position's line on top.
    PositionAt(position);
}

void PaneLayout::UpdateAfterEdit(int edit_kind, const CTextRange& range) {
    HideCaret();
    const TextPosition old_caret = selection_.end;
    // The document already holds the edited text, while the lines and selection_ still describe
    // the text before it. The edited line is therefore found by the old caret, not by `range`.
    std::size_t line = LineOf(old_caret);
    // Delete at an unchanged caret and Backspace into the sentence before
    // may let text move up to the line before the caret's.
    const bool steps_back = (edit_kind == 2 && range.end == old_caret) ||
                            (edit_kind == 1 && range.end.sentence < old_caret.sentence);
    const bool drop = steps_back || range.start.sentence > old_caret.sentence || edit_kind == 0;
    // Where the layout starts anew when the lines to drop reach the top.
    std::optional<TextPosition> anew;
    if (line >= lines_.size()) {
        anew = range.end;
    } else if (steps_back) {
        if (line <= top_)
            anew = range.end;
        else if (--line == top_)
            anew = TextPosition{lines_[line]->start.sentence, 0, CTextPosition::kSide};
    } else if (drop && line <= top_) {
        anew = old_caret;
    }
    if (anew) {
        selection_ = {range.start, range.end};
        PositionAt(*anew);
        PlaceCaret();
        return;
    }
    if (drop) {
        DropLinesAfter(line);
        lines_[line]->formatted = false;
    } else {
        // The text after the edit moved within the sentence: so do the
        // starts of the lines that follow in it.
        CDynString text;
        bool own = true;
        const std::int32_t sentence = lines_[line]->start.sentence;
        if (SentenceText(sentence, text, own)) {
            // sentence_length is the length when the line was formatted. If it grew from 40 to 41,
            // a following line of the sentence that started at 25 now starts at 26. Lines of later
            // sentences keep their starts, since offsets count within a sentence.
            const std::int32_t delta = static_cast<std::int32_t>(text.GetLength()) -
                                       static_cast<std::int32_t>(lines_[line]->sentence_length);
            for (std::size_t k = line + 1; k < lines_.size(); ++k) {
                if (lines_[k]->start.sentence != sentence)
                    break;
                lines_[k]->start.offset += delta;
            }
        }
    }
    const std::int32_t old_height = lines_[line]->metrics.height;
    int changed = 0;
    std::size_t first_drawn = line;
    // A shorter word at the start of the edited line may now fit on the line before, so that line
    // is formatted first if it is shown. When it changes, drawing starts there.
    if (line > 0 && line - 1 >= top_) {
        changed = FormatLine(line - 1, kFormatInPlace);
        if (changed != 0)
            first_drawn = line - 1;
    }
    if (changed == 0 || edit_kind == 0)
        changed = std::max(changed, FormatLine(line, kFormatInPlace));
    // A new height shifts the lines below even if their text stayed, so they have to be drawn too.
    if (lines_[line]->metrics.height != old_height)
        changed = kRestChanged;
    selection_ = {range.start, range.end};
    PlaceLines();
    FollowCaretHorizontally();
    // One line for the edited one plus the changed ones, or what an interrupted update left if
    // that is more. After kRestChanged the count is 32768, and the loop ends at bottom_ instead.
    std::size_t to_draw =
        std::max<std::size_t>(1 + static_cast<std::size_t>(changed), lines_to_repaint_);
    lines_to_repaint_ = 0;
    svl::Application* application = svl::GetpApp();
    for (std::size_t k = first_drawn; k <= bottom_ && k < lines_.size() && to_draw > 0;
         ++k, --to_draw) {
        DrawLine(k);
        if (application != nullptr && application->AnyInput()) {
            // Keeps the number of lines still undrawn, so fast typing is not held up and the next
            // update draws at least that many.
            lines_to_repaint_ = to_draw - 1;
            break;
        }
    }
    if (lines_to_repaint_ == 0 && changed != 0)
        ClearBelowText();
    if (window_ != nullptr)
        window_->Update();
    PlaceCaret();
}

template <typename Apply>
void PaneLayout::WalkCodes(const TextPosition& from, const TextPosition& to, Apply apply) {
    CDynString text;
    bool own = true;
    for (std::int32_t sentence = from.sentence; sentence <= to.sentence; ++sentence) {
        if (!SentenceText(sentence, text, own))
            return;
        tokenizer_.Reset(&text, sentence == from.sentence ? from.offset : 0);
        for (;;) {
            if (sentence == to.sentence &&
                tokenizer_.GetOffset() >= static_cast<std::uint32_t>(to.offset)) {
                break;
            }
            const int kind = tokenizer_.ScanRun();
            if (kind == kRunEnd)
                break;
            if (kind == kRunTag && !apply(tokenizer_.TokenText()))
                return;
        }
    }
}

CharAttributes PaneLayout::AttributesAt(const TextPosition& position) {
    // Asking for attributes can scroll or rebuild the view: a line holding the position is needed,
    // because it stores the attributes at its start. The codes from there up to the position are
    // then applied to a copy.
    ScrollToShow(position, false);
    const LayoutLine& line = *lines_[std::min(LineOf(position), lines_.size() - 1)];
    CharAttributes attributes = line.attributes;
    WalkCodes(line.start, position, [&](const CDynString& code) {
        format_.ApplyCodes(attributes, code);
        return true;
    });
    return attributes;
}

TextFont PaneLayout::FontOfSelection() {
    TextPosition from = selection_.anchor;
    TextPosition to = selection_.end;
    // A selection extended backwards has its end before its anchor, and WalkCodes needs the
    // earlier position first.
    if (to < from)
        std::swap(from, to);
    CharAttributes attributes = AttributesAt(from);
    TextFont font = attributes.font;
    bool name_mixed = false;
    bool size_mixed = false;
    WalkCodes(from, to, [&](const CDynString& code) {
        format_.ApplyCodes(attributes, code);
        if (!(attributes.font.name == font.name)) {
            font.name = "";
            name_mixed = true;
        }
        if (attributes.font.height != font.height) {
            font.height = 0;
            size_mixed = true;
        }
        if (attributes.font.weight != font.weight)
            font.weight = kTextWeightNormal;
        if (attributes.font.italic != font.italic)
            font.italic = false;
        return !(name_mixed && size_mixed);
    });
    return font;
}
