/*
 * Draws headwords line by line and moves through them by key, mouse and scroll bar. lines_ holds
 * the words on show and current_ the selected one; the scroll bar moves lines_ alone, so current_
 * can be out of sight until MoveSelection brings it back. The words come from the functions in
 * word_list_lines, after which the view is repainted or shifted. A positive count means towards
 * earlier words throughout. SetLanguagePair has to come before any look-up.
 */
#include "workbench/editing/word_list_view.h"

#include <algorithm>
#include <cstdlib>

#include "documents/services/language_pair_ref.h"
#include "platform/ui/application.h"
#include "platform/ui/key_event.h"
#include "platform/ui/pointer.h"

namespace {

svl::String UiText(const CDynString& text) {
    return svl::String(std::string(text.GetStr(), text.GetLength()));
}

// Keeps the wait pointer on while a headword is looked for.
class WaitWhile {
public:
    // The pointer is fetched once, so the destructor ends the wait on the same application that
    // began it.
    WaitWhile() : application_(svl::GetpApp()) {
        if (application_ != nullptr)
            application_->Wait(true);
    }
    ~WaitWhile() {
        if (application_ != nullptr)
            application_->Wait(false);
    }
    WaitWhile(const WaitWhile&) = delete;
    WaitWhile& operator=(const WaitWhile&) = delete;

private:
    svl::Application* application_;
};

} // namespace

WordListView::WordListView(svl::Window* parent, svl::ResId id) : svl::DrawingControl(parent, id) {}

// The bar may be null, and the list then works without one. The page size of 26 is the distance
// between two first letters, as from "ca" at 52 to "da" at 78.
void WordListView::SetLanguagePair(const LanguagePairRef* pair, svl::ScrollBar* bar) {
    pair_ = pair;
    bar_ = bar;
    if (bar_ != nullptr) {
        bar_->SetRange(0, kThumbMax);
        bar_->SetLineSize(1);
        bar_->SetPageSize(26);
        bar_->SetScrollHdl([this](void*) {
            OnScroll();
            return 0L;
        });
    }
}

std::int32_t WordListView::GetLineCount() const {
    return LineCountOf(GetOutputSizePixel().height, line_height_);
}

// current_ becomes the headword found, which may differ from `word`. found_ is set by the look-up
// inside ShowAround, so it is read after that call.
bool WordListView::SetCurrent(const CDynString& word) {
    current_ = ShowAround(word);
    return found_;
}

CDynString WordListView::FindHeadword(const CDynString& word) {
    const WaitWhile wait;
    // The leading :: picks the function from word_list_lines; without it the name would mean this
    // method.
    const Headword headword = ::FindHeadword(*pair_, word);
    found_ = headword.found;
    return headword.word;
}

CDynString WordListView::ShowAround(const CDynString& word) {
    const CDynString headword = FindHeadword(word);
    // Measured before GetLineCount, which divides by it. The larger of the word's and the font's
    // height is used, and at least 1, because SelectAt divides by it too. A height of 16 gives a
    // margin of 4.
    line_height_ =
        std::max<std::int32_t>(1, std::max(GetTextSize(UiText(word)).height, GetTextHeight()));
    margin_ = line_height_ / 4;
    lines_ = LinesAround(*pair_, headword, GetLineCount());
    Invalidate();
    return headword;
}

// Leaves current_ alone, and keeps the line height from the last ShowAround.
void WordListView::ShowFrom(const CDynString& word) {
    lines_ = LinesFrom(*pair_, FindHeadword(word), GetLineCount());
    Invalidate();
}

void WordListView::ShowUpTo(const CDynString& word) {
    lines_ = LinesUpTo(*pair_, FindHeadword(word), GetLineCount());
    Invalidate();
}

svl::Rectangle WordListView::LineRect(std::int32_t index) const {
    const std::int32_t top = margin_ + index * line_height_;
    const std::int32_t bottom = margin_ + line_height_ * (index + 1) - 1;
    return {{margin_, top}, {GetOutputSizePixel().width - 2 * margin_, bottom - top + 1}};
}

// MakeCurrent relies on a second call for the same line taking the highlight off again. If the
// current word is not among the lines, nothing is drawn.
void WordListView::InvertCurrent() {
    const std::int32_t index = IndexOfWord(lines_, current_);
    if (index >= 0)
        HighlightRect(LineRect(index));
}

void WordListView::Paint(const svl::Rectangle&) {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        DrawText({margin_, margin_ + static_cast<std::int32_t>(i) * line_height_},
                 UiText(lines_[i]));
    }
    // Comes after the text, so the highlight covers a line that is already drawn.
    InvertCurrent();
}

// The first call has to run while current_ still names the old line. The index must lie within
// lines_, which both callers check.
void WordListView::MakeCurrent(std::int32_t index) {
    InvertCurrent();
    current_ = lines_[static_cast<std::size_t>(index)];
    InvertCurrent();
}

// The word that has just come in becomes current: the first line for k > 0, else the last. At the
// end of the dictionaries nothing changes and the result is false.
bool WordListView::ScrollAtEdge(std::int32_t k) {
    if (!ScrollLines(*pair_, lines_, k))
        return false;
    current_ = k > 0 ? lines_.front() : lines_.back();
    Invalidate();
    return true;
}

void WordListView::MoveSelection(std::int32_t k) {
    if (lines_.empty())
        return;
    // The current word was scrolled out of sight. It comes back as the first line if it sorts
    // before the lines on show, else as the last, and the steps below then start from it.
    if (IndexOfWord(lines_, current_) < 0) {
        if (current_.Compare(lines_.front(), CDynString::kExact) == CDynString::kSortsBefore)
            ShowFrom(current_);
        else
            ShowUpTo(current_);
    }
    const std::int32_t last = static_cast<std::int32_t>(lines_.size()) - 1;
    for (std::int32_t step = 0; step < std::abs(k); ++step) {
        const std::int32_t index = IndexOfWord(lines_, current_);
        const std::int32_t target = k > 0 ? index - 1 : index + 1;
        if (target < 0 || target > last) {
            if (!ScrollAtEdge(k > 0 ? 1 : -1))
                break;
        } else {
            MakeCurrent(target);
        }
    }
}

void WordListView::SelectAt(std::int32_t y) {
    if (y < margin_)
        return;
    const std::int32_t index = (y - margin_) / line_height_;
    if (index >= static_cast<std::int32_t>(lines_.size()) ||
        lines_[static_cast<std::size_t>(index)] == current_)
        return;
    MakeCurrent(index);
}

void WordListView::UpdateThumb() {
    if (bar_ == nullptr || lines_.empty())
        return;
    // Uses the line on which LinesAround places its headword, so the bar follows that word: with
    // 10 lines, the one at index 4.
    const std::size_t middle =
        static_cast<std::size_t>(HalfLines(static_cast<std::int32_t>(lines_.size())));
    bar_->SetThumbPos(ThumbFromWord(lines_[middle]));
}

void WordListView::CallSelect() {
    if (select_)
        select_(this);
}

void WordListView::KeyInput(const svl::KeyEvent& event) {
    const svl::KeyCode key = event.GetKeyCode();
    const std::int32_t count = static_cast<std::int32_t>(lines_.size());
    // Keys with a modifier go to the base class, as do all keys while there is no pair, because
    // the moves below look words up in it.
    if (key.GetModifier() != 0 || pair_ == nullptr) {
        svl::DrawingControl::KeyInput(event);
        return;
    }
    switch (key.GetCode()) {
    case svl::kKeyUp:
        MoveSelection(1);
        break;
    case svl::kKeyDown:
        MoveSelection(-1);
        break;
    case svl::kKeyPageUp:
        // One step less than the number of lines: from the last line this lands on the first
        // without scrolling.
        MoveSelection(count - 1);
        break;
    case svl::kKeyPageDown:
        MoveSelection(1 - count);
        break;
    // Home and End use the same look-up as typed text, with a blank and "zzzz" as the words;
    // FindHeadword supplies the neighbouring headword when they have no reading.
    case svl::kKeyHome:
        SetCurrent(" ");
        break;
    case svl::kKeyEnd:
        SetCurrent("zzzz");
        break;
    default:
        svl::DrawingControl::KeyInput(event);
        return;
    }
    CallSelect();
    UpdateThumb();
}

// Any button takes the focus, but only the left one starts a drag. The mouse is captured so that
// moves outside the control still arrive, which AutoScroll depends on. The select link waits for
// the release.
void WordListView::MouseButtonDown(const svl::MouseEvent& event) {
    if (!HasFocus())
        GrabFocus();
    if (!event.IsLeft())
        return;
    svl::CaptureMouse(*this);
    dragging_ = true;
    SelectAt(event.GetPosPixel().y);
}

// Steps on while the pointer rests outside the control, without needing further mouse moves.
// Reschedule lets other events run, and a button release among them clears dragging_ and ends the
// loop. It also ends when input is waiting or when the word no longer changes, at the end of the
// dictionaries. Without an application it takes one step.
void WordListView::AutoScroll(std::int32_t k) {
    svl::Application* application = svl::GetpApp();
    if (application != nullptr)
        application->AnyInput();
    while (dragging_) {
        const CDynString before = current_;
        MoveSelection(k);
        UpdateThumb();
        if (current_ == before || application == nullptr)
            break;
        Update();
        application->Reschedule();
        if (application->AnyInput())
            break;
    }
}

void WordListView::MouseMove(const svl::MouseEvent& event) {
    if (!dragging_)
        return;
    const std::int32_t y = event.GetPosPixel().y;
    if (y < 0)
        AutoScroll(1);
    else if (y >= GetOutputSizePixel().height)
        AutoScroll(-1);
    else
        SelectAt(y);
    UpdateThumb();
}

void WordListView::MouseButtonUp(const svl::MouseEvent& event) {
    if (!dragging_)
        return;
    SelectAt(event.GetPosPixel().y);
    // One link is called, never both. The drag is over before the call, so a handler that lets
    // events run does not find the view still dragging.
    const svl::Link& link = event.GetClicks() == 2 ? double_click_ : select_;
    svl::ReleaseMouse(*this);
    dragging_ = false;
    if (link)
        link(this);
    UpdateThumb();
}

void WordListView::OnScroll() {
    if (bar_ == nullptr || pair_ == nullptr)
        return;
    GrabFocus();
    const std::int32_t count = static_cast<std::int32_t>(lines_.size());
    switch (bar_->GetType()) {
    case svl::ScrollType::kLineUp:
        // A single line shifts the picture by one line height; the page steps below replace so
        // many lines that the whole view is redrawn. Neither touches current_.
        if (ScrollLines(*pair_, lines_, 1))
            Scroll(0, line_height_);
        break;
    case svl::ScrollType::kLineDown:
        if (ScrollLines(*pair_, lines_, -1))
            Scroll(0, -line_height_);
        break;
    case svl::ScrollType::kPageUp:
        ScrollLines(*pair_, lines_, count);
        Invalidate();
        break;
    case svl::ScrollType::kPageDown:
        ScrollLines(*pair_, lines_, -count);
        Invalidate();
        break;
    case svl::ScrollType::kDrag:
        // Moving the thumb below may bring the handler in again; the flag makes such a nested call
        // return at once.
        if (scrolling_)
            return;
        scrolling_ = true;
        ShowAround(WordFromThumb(bar_->GetThumbPos()));
        UpdateThumb();
        // Keeps the thumb one step off either end, at 1 or 675.
        if (bar_->GetThumbPos() == 0)
            bar_->SetThumbPos(1);
        else if (bar_->GetThumbPos() == kThumbMax)
            bar_->SetThumbPos(kThumbMax - 1);
        scrolling_ = false;
        // Returns past the UpdateThumb below, which would undo that adjustment.
        return;
    case svl::ScrollType::kDontKnow:
        return;
    }
    UpdateThumb();
}
