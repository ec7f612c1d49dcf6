/*
 * Shows one side of a project document, source or other text, and turns mouse, clipboard and
 * command input into selections and document edits. The layout object owns lines, selection and
 * scroll offset; the pane changes the document, has the layout redone from the sentence before the
 * edit, then repaints and moves the scroll thumb. Two panes may be partners: edits in the source
 * pane also make the partner's layout stale. Two timers put off work, one the repaint after small
 * edits, the other the font display and sentence commands after the caret moves. Errors are
 * collected and reported after an edit.
 */
#include "workbench/workspace/text_pane.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "documents/mdf_code.h"
#include "documents/mdf_value.h"
#include "documents/project_sentence.h"
#include "documents/sentence_content.h"
#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/key_event.h"
#include "platform/ui/pointer.h"
#include "workbench/shell/application_base.h"
#include "workbench/workspace/text_pane_errors.h"

namespace {

// Document measures per inch.
constexpr std::int32_t kInchUnits = 3600;
// The canvas is 11 inches wide and high.
constexpr std::int32_t kCanvasInches = 11;

// Works on a copy, so the pane's own selection keeps its anchor and its moving end as the user
// made them. Edits use this ordered form; code that puts a selection back uses the original.
CTextRange Normalized(const PaneSelection& selection) {
    CTextRange range(selection.anchor, selection.end);
    range.Normalize();
    return range;
}

CharacterFormat FormatOf(const TextFont& font) {
    CharacterFormat format;
    format.face_name = svl::String(std::string(font.name.GetStr(), font.name.GetLength()));
    format.height = static_cast<std::int16_t>(font.height);
    format.weight = font.weight == kTextWeightBold ? 3 : 2;
    format.italic = font.italic;
    return format;
}

// Runs `action` with the wait pointer shown when `wait` holds.
template <typename Action> void WithWaitPointer(bool wait, Action action) {
    svl::Application* application = svl::GetpApp();
    if (wait && application != nullptr)
        application->Wait(true);
    action();
    if (wait && application != nullptr)
        application->Wait(false);
}

} // namespace

TextPane::TextPane(svl::Window* parent, svl::ResId id, const LanguagePairRef& pair,
                   CProjectDocument& document, int kind)
    : DrawingControl(parent, id), pair_(pair), document_(&document), kind_(kind) {
    svl::SetWindowPointer(*this, svl::Pointer(svl::PointerStyle::kText));
    // The default reporter shows messages on screen. ReportPendingErrors tests the member before
    // calling it, so it may also be empty, and errors are then cleared without a message.
    error_reporter_ = [](PaneErrorKind kind, std::int32_t code) {
        if (kind == PaneErrorKind::kMemory)
            ShowMemoryError(code);
        else
            ShowTextPaneError(code);
    };
    MakeLayout();
    repaint_timer_.SetTimeout(kTimerDelay);
    repaint_timer_.SetTimeoutHdl([this](void*) {
        OnRepaintTimer();
        return 0L;
    });
    caret_timer_.SetTimeout(kTimerDelay);
    caret_timer_.SetTimeoutHdl([this](void*) {
        OnCaretTimer();
        return 0L;
    });
}

TextPane::~TextPane() {
    // The timer handlers hold a plain pointer to this pane, so both timers stop before anything is
    // taken apart. With no_paint_ set, a late Paint returns before it touches the layout. The
    // partner's link is cleared just when it points back here, since it may have been paired with
    // another pane.
    repaint_timer_.Stop();
    caret_timer_.Stop();
    no_paint_ = true;
    if (partner_ != nullptr && partner_->partner_ == this)
        partner_->partner_ = nullptr;
    layout_.reset();
}

void TextPane::MakeLayout() {
    // The old layout goes before the new one is built on the same window. The new one starts
    // without the old selection and scroll position, at the head of the document, and takes over
    // the window's present focus state. At 96 pixels an inch the canvas is 1056 pixels wide and
    // high.
    layout_.reset();
    layout_ = std::make_unique<PaneLayout>(*this, this, *document_, kind_);
    const svl::Size inch = GetPixelsPerInch();
    layout_->GetContext().SetExtent({inch.width * kCanvasInches, inch.height * kCanvasInches});
    layout_->SetFocus(HasFocus());
    layout_->PositionAt({0, 0, CTextPosition::kSide});
}

void TextPane::SetDocument(CProjectDocument& document) {
    // The pointer changes first because MakeLayout builds on the current document. Setting
    // first_paint_ again makes the next Paint start the caret timer, which brings the font display
    // and commands up to date for the new text.
    document_ = &document;
    MakeLayout();
    first_paint_ = true;
    Invalidate();
}

void TextPane::SetVerticalScrollBar(svl::ScrollBar* bar) {
    vertical_ = bar;
    if (vertical_ == nullptr)
        return;
    vertical_->SetRange(0, kThumbRange);
    vertical_->SetLineSize(1);
    vertical_->SetPageSize(1);
    vertical_->SetScrollHdl([this](void*) {
        std::int32_t thumb = vertical_->GetThumbPos();
        // A notice for the position already handled is dropped. The thumb is then kept from 1 to
        // kThumbRange - 1, so the quotient below stays under the sentence count. The product is
        // taken in 64 bits because count times thumb could overflow 32.
        if (thumb == last_thumb_)
            return 0L;
        thumb = std::clamp(thumb, std::int32_t{1}, kThumbRange - 1);
        const auto sentence =
            static_cast<std::int32_t>(std::int64_t{document_->GetCount()} * thumb / kThumbRange);
        layout_->PositionAt({sentence, 0, CTextPosition::kSide});
        last_thumb_ = thumb;
        vertical_->SetThumbPos(thumb);
        return 0L;
    });
    UpdateThumb();
}

void TextPane::UpdateThumb() {
    std::int32_t sentence = 0;
    if (layout_->GetLineCount() > layout_->GetTopLine())
        sentence = layout_->GetLine(layout_->GetTopLine()).start.sentence;
    const std::int32_t count = document_->GetCount();
    // The thumb follows the sentence of the top line, measured against count - 2: with 12
    // sentences, a top line in sentence 5 gives half the range, and sentence 10 gives the full
    // range, then clamped. Below three sentences the divisor would be zero or negative, so the
    // position is 0 and the clamp makes it 1.
    const std::int64_t position =
        count >= 3 ? std::int64_t{sentence} * kThumbRange / (count - 2) : 0;
    const auto thumb =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(position, 1, kThumbRange - 1));
    last_thumb_ = thumb;
    if (vertical_ != nullptr)
        vertical_->SetThumbPos(thumb);
}

// Selection.

void TextPane::SetSelectionRange(const PaneSelection& selection) {
    layout_->SetSelectionQuiet(selection);
}

// Takes the whole sentence and lets the document trim it to its visible content. If nothing is
// left between the ends, the sentence holds codes and blanks at most. The sentence commands use
// this to pass over such sentences.
bool TextPane::HasText(std::int32_t sentence) {
    CTextRange range({sentence, 0, CTextPosition::kSide},
                     {sentence, kSentenceEnd, CTextPosition::kSide});
    document_->TrimToContent(kind_, range);
    return range.start.offset < range.end.offset;
}

CTextRange TextPane::GetEffectiveSelection() {
    CTextRange range = Normalized(layout_->GetSelection());
    // A selection that reaches into the next sentence without covering a visible character of it
    // is drawn back to the end of the sentence before. If sentence 4 opens with 6 characters of
    // codes, a selection from sentence 3 to offset 6 of sentence 4 counts as sentence 3 alone. One
    // step back is made at most, and the layout's selection is not changed.
    if (range.end.sentence <= range.start.sentence)
        return range;
    CTextRange lead({range.end.sentence, 0, CTextPosition::kSide},
                    {range.end.sentence, kSentenceEnd, CTextPosition::kSide});
    document_->TrimToContent(kind_, lead);
    // A sentence of codes and blanks only has no visible character at all.
    const bool before_text =
        lead.start.offset >= lead.end.offset || range.end.offset <= lead.start.offset;
    if (before_text) {
        CDynString text;
        const std::int32_t previous = range.end.sentence - 1;
        document_->GetSentenceText(kind_, previous, text);
        range.end = {previous, static_cast<std::int32_t>(text.GetLength()), CTextPosition::kSide};
    }
    return range;
}

bool TextPane::IsSingleSentenceSelection() {
    const CTextRange range = GetEffectiveSelection();
    return range.start.sentence == range.end.sentence;
}

CTextRange TextPane::GetDocumentRange() {
    // From offset 0 of sentence 1: the trim passes over whatever codes
    // lead it, however long they are.
    const std::int32_t last = std::max(1, document_->GetCount() - 1);
    CTextRange range({1, 0, CTextPosition::kSide}, {last, kSentenceEnd, CTextPosition::kSide});
    document_->TrimToContent(kind_, range);
    return range;
}

void TextPane::SetSelection(const CTextRange& range, bool step_back, bool scroll) {
    // The range may run backwards, as when ApplyParagraphFormat puts back an anchor and end, hence
    // the minimum. The layout is redone before ScrollToShow, which has to find the end position
    // among current lines. The selection is set quietly because the whole pane is repainted below.
    std::int32_t first = std::min(range.start.sentence, range.end.sentence);
    if (step_back && first > 0)
        --first;
    layout_->RelayoutFrom(first);
    if (kind_ == kTextSource && partner_ != nullptr) {
        partner_->layout_->RelayoutFrom(first);
        partner_->Invalidate();
    }
    layout_->SetSelectionQuiet({range.start, range.end});
    layout_->ScrollToShow(range.end, scroll);
    Invalidate();
    UpdateThumb();
}

void TextPane::SelectAll() {
    SetSelection(GetDocumentRange(), false, false);
    RestartCaretTimer();
    SelectionChanged();
}

void TextPane::GoToSentence(std::int32_t index) {
    const std::int32_t from = layout_->GetSelection().end.sentence;
    // Shows the wait pointer for jumps of more than kWaitJump sentences. The select handler is not
    // called from here, so callers that need it call SelectionChanged themselves.
    WithWaitPointer(std::abs(index - from) > kWaitJump, [&] { layout_->GoToSentence(index); });
    UpdateThumb();
}

void TextPane::SelectSentenceRelative(int step) {
    const std::int32_t last = document_->GetCount() - 1;
    const std::int32_t current = layout_->GetSelection().end.sentence;
    std::int32_t target = current;
    int direction = -1;
    // -2 and 2 go to the first and last sentence, -1 and 1 to the neighbours, other values to the
    // current one. The direction says where to look on when the target has no text: from the first
    // sentence forwards, from the last backwards. If sentence 1 is empty, -2 therefore ends at
    // sentence 2.
    switch (step) {
    case -2:
        target = 1;
        direction = 1;
        break;
    case -1:
        target = current - 1;
        break;
    case 1:
        target = current + 1;
        direction = 1;
        break;
    case 2:
        target = last;
        break;
    default:
        // The head record is no sentence: the current one is then the
        // first.
        if (current < 1) {
            target = 1;
            direction = 1;
        }
        break;
    }
    while (target >= 1 && target <= last && !HasText(target))
        target += direction;
    // Nothing with text that way: the selection stays.
    if (target >= 1 && target <= last) {
        GoToSentence(target);
        SelectionChanged();
    }
    UpdateSentenceCommands();
    UpdateThumb();
    RestartCaretTimer();
}

void TextPane::CollapseSelection() {
    // The caret falls back to the anchor, not to the moving end. Editing methods that still need
    // the selected range must copy it before they call ClearSelections.
    const PaneSelection selection = layout_->GetSelection();
    layout_->SetSelection({selection.anchor, selection.anchor});
}

void TextPane::ClearSelections() {
    CollapseSelection();
    if (partner_ != nullptr)
        partner_->CollapseSelection();
}

// Text.

CDynString TextPane::GetSelectedText() {
    CDynString text;
    if (HasSelection())
        document_->GetPlainText(kind_, Normalized(layout_->GetSelection()), text);
    return text;
}

CDynString TextPane::GetRangeText(const CTextRange& range) {
    CDynString text;
    for (std::int32_t sentence = range.start.sentence; sentence <= range.end.sentence; ++sentence) {
        CDynString stored;
        // Stops at the first sentence the document cannot give and returns what was gathered so
        // far. The end offset is capped at the stored length, so kSentenceEnd may be passed for
        // the rest of a sentence, and the test of from against to keeps the unsigned difference
        // from wrapping.
        if (!document_->GetSentenceText(kind_, sentence, stored))
            break;
        const std::uint32_t from =
            sentence == range.start.sentence ? static_cast<std::uint32_t>(range.start.offset) : 0;
        const std::uint32_t to =
            sentence == range.end.sentence
                ? std::min(stored.GetLength(), static_cast<std::uint32_t>(range.end.offset))
                : stored.GetLength();
        if (from < to)
            text.Append(stored.Mid(from, to - from));
    }
    // The escapes carry decimal character codes: 60, 62 and 92. The backslash has to come last.
    // Stored \092060 stands for the text \060; were the backslash restored first, the next
    // replacement would take that text for an escape and make it "<".
    text.ReplaceAll("\\060", "<", 0, 0);
    text.ReplaceAll("\\062", ">", 0, 0);
    text.ReplaceAll("\\092", "\\", 0, 0);
    return text;
}

void TextPane::Copy() {
    if (!HasSelection())
        return;
    const CDynString text = GetSelectedText();
    svl::Clipboard::CopyString(svl::String(std::string(text.GetStr(), text.GetLength())));
    RestartCaretTimer();
}

void TextPane::Cut() {
    if (!HasSelection())
        return;
    Copy();
    DeleteSelection();
}

void TextPane::Paste() {
    const svl::String pasted = svl::Clipboard::PasteString();
    if (pasted.Bytes().empty())
        return;
    CTextRange range = Normalized(layout_->GetSelection());
    // The first sentence is noted before the document works on the range, because the range is
    // read again afterwards for the new selection. The layout then starts from where the edit
    // began. An empty clipboard has already returned above, with the selection untouched.
    const std::int32_t first = range.start.sentence;
    ClearSelections();
    const CDynString text(pasted.Bytes().c_str());
    document_->Paste(kind_, range, text, true);
    layout_->SetSelectionQuiet({range.start, range.end});
    AfterEdit(first);
}

void TextPane::DeleteSelection() {
    CTextRange range = Normalized(layout_->GetSelection());
    // Asked before the deletion, which is handed the range. An empty selection deletes at the
    // caret and takes the light path, where the repaint waits for the timer and the partner is
    // just flagged. A real selection goes through AfterEdit, which redoes both layouts as needed
    // and invalidates at once.
    const bool collapsed = range.IsCollapsed();
    ClearSelections();
    if (!document_->DeleteChar(kind_, range, true)) {
        ReportPendingErrors();
        return;
    }
    if (collapsed) {
        UpdateAfterEdit(2, CTextRange::At(range.start));
        ReportPendingErrors();
        RestartCaretTimer();
        return;
    }
    layout_->SetSelectionQuiet({range.start, range.start});
    AfterEdit(range.start.sentence);
}

void TextPane::AfterEdit(std::int32_t sentence) {
    // Layout restarts one sentence early, as an edit can change how the line shared with the
    // previous sentence breaks: an edit in sentence 5 starts at 4, one in sentence 0 stays at 0.
    // Errors are reported after the layout work so that a failure there is included.
    const std::int32_t first = std::max(0, sentence - 1);
    layout_->RelayoutFrom(first);
    if (kind_ == kTextSource && partner_ != nullptr) {
        partner_->layout_->RelayoutFrom(first);
        partner_->Invalidate();
    }
    layout_->ScrollToShow(layout_->GetSelection().end, true);
    Invalidate();
    UpdateThumb();
    ReportPendingErrors();
    RestartCaretTimer();
}

template <typename Change> std::int32_t TextPane::ChangeSelectedSentences(Change change) {
    const CTextRange range = Normalized(layout_->GetSelection());
    // The callback returns whether it changed the record, and the document is marked modified just
    // for those. The walk ends at the first sentence that cannot be reached. Neither layout nor
    // repaint happens here; the first sentence is returned so that the caller can redo both from
    // there.
    for (std::int32_t sentence = range.start.sentence; sentence <= range.end.sentence; ++sentence) {
        CProjectSentence* current = document_->Seek(sentence) ? document_->Current() : nullptr;
        if (current == nullptr)
            break;
        if (change(*current))
            document_->SetModified();
    }
    return range.start.sentence;
}

std::int32_t TextPane::MarkLiteral() {
    return ChangeSelectedSentences([](CProjectSentence& sentence) {
        sentence.kind = kSentenceKeptAsIs;
        sentence.translation = sentence.source;
        sentence.extra_text = CDynString();
        return true;
    });
}

std::int32_t TextPane::UnmarkLiteral() {
    return ChangeSelectedSentences([](CProjectSentence& sentence) {
        // Sentences not marked as literal are passed over, so a mixed selection keeps their
        // translations. For the others the copied source text is dropped and the sentence waits
        // for translation again.
        if (sentence.kind != kSentenceKeptAsIs)
            return false;
        sentence.kind = kSentenceToTranslate;
        sentence.translation = CDynString();
        sentence.extra_text = CDynString();
        return true;
    });
}

CTextRange TextPane::ParagraphExtent(const TextPosition& position) {
    CTextRange range = CTextRange::At(position);
    document_->ParagraphStart(kind_, range);
    TextPosition next = position;
    document_->MoveToParagraph(kind_, next, true);
    // The paragraph ends one sentence before the next begins: from sentence 7, with the next
    // paragraph starting at 10, the last is 9. If the document finds no later paragraph, the
    // extent runs to the last sentence.
    const std::int32_t last =
        next.sentence > position.sentence ? next.sentence - 1 : document_->GetCount() - 1;
    range.end = {std::max(last, range.start.sentence), kSentenceEnd, CTextPosition::kSide};
    return range;
}

void TextPane::RemoveExtraLineBreaks() {
    CTextRange range = Normalized(layout_->GetSelection());
    if (range.IsCollapsed())
        range = ParagraphExtent(range.start);
    // The earlier selection is not put back: once sentences are joined its
    // positions no longer name the same text.
    if (kind_ != kTextSource || !document_->PushUndo(kind_, range)) {
        ReportPendingErrors();
        return;
    }
    ClearSelections();
    document_->MergeParagraphs(kind_, range);
    // The undo step was taken with the range as it was before the merge. Joining sentences can
    // shift positions, so the step is told the range that holds now.
    document_->UpdateUndoRange(range);
    layout_->SetSelectionQuiet({range.start, range.end});
    AfterEdit(range.start.sentence);
}

CharAttributes TextPane::AttributesAt(const TextPosition& position) {
    return layout_->AttributesAt(position);
}

ParagraphMetrics TextPane::GetParagraphFormat() {
    ParagraphMetrics paragraph = AttributesAt(layout_->GetSelection().anchor).paragraph;
    // The document keeps 3600 units to the inch and callers work in tenths of an inch: 1800 units
    // become 5. ApplyParagraphFormat does the reverse. The copy is scaled, not the stored
    // attributes.
    paragraph.Scale(10, kInchUnits, 0);
    return paragraph;
}

void TextPane::ApplyParagraphFormat(const ParagraphMetrics& tenths) {
    const PaneSelection before = layout_->GetSelection();
    ClearSelections();
    // The range is widened back to the start of the paragraph, so a caret in mid-paragraph formats
    // it from its beginning. The original selection is kept in before and put back on both ways
    // out, also when no undo step could be made and nothing was changed.
    CTextRange range = Normalized(before);
    document_->ParagraphStart(kind_, range);
    if (!document_->PushUndo(kind_, range)) {
        SetSelection(CTextRange(before.anchor, before.end), true, false);
        ReportPendingErrors();
        return;
    }
    ParagraphMetrics measures = tenths;
    measures.Scale(kInchUnits, 10, 0);
    CMdfCodeList format;
    format.SetCode(CMdfCode("pk1", CMdfValue(kMdfValueSigned, measures.left_indent),
                            CMdfValue(kMdfValueSigned, measures.right_indent),
                            CMdfValue(kMdfValueSigned, measures.first_line_indent)));
    document_->ApplyParagraphFormat(kind_, range, format);
    document_->UpdateUndoRange(range);
    SetSelection(CTextRange(before.anchor, before.end), true, false);
    ReportPendingErrors();
}

CharacterFormat TextPane::GetFontAtCaret() {
    return FormatOf(AttributesAt(layout_->GetSelection().anchor).font);
}

CharacterFormat TextPane::GetFontOfSelection() {
    std::int32_t cell = 0;
    // Falls back to the attributes at the anchor when the start of the selection is not among the
    // lines in view.
    if (layout_->Locate(Normalized(layout_->GetSelection()).start, cell) != 2)
        return GetFontAtCaret();
    return FormatOf(layout_->FontOfSelection());
}

// Display.

void TextPane::FlushRepaint() {
    if (!repaint_timer_.IsActive())
        return;
    repaint_timer_.Stop();
    OnRepaintTimer();
}

void TextPane::UpdateAfterEdit(int edit_kind, const CTextRange& range) {
    layout_->UpdateAfterEdit(edit_kind, range);
    // Small edits don't paint at once: those made before the timer fires share one repaint. The
    // partner is flagged here, and the Paint that follows brings it up to date through
    // RepaintPartner.
    repaint_timer_.Start();
    if (kind_ == kTextSource && partner_ != nullptr)
        partner_needs_repaint_ = true;
}

void TextPane::Reset() {
    layout_->RelayoutFrom(0);
    layout_->PositionAt({0, 0, CTextPosition::kSide});
    CTextRange start = CTextRange::At({0, 0, CTextPosition::kSide});
    document_->AdjustRangeEnds(kind_, start);
    layout_->SetSelectionQuiet({start.start, start.start});
    Invalidate();
    UpdateThumb();
}

void TextPane::RelayoutFrom(std::int32_t sentence) {
    layout_->RelayoutFrom(sentence);
}

void TextPane::RelayoutSentence(std::int32_t sentence) {
    layout_->RelayoutSentence(sentence);
}

void TextPane::FitHorizontalScrollBar(svl::ScrollBar& bar) {
    const std::int32_t canvas = layout_->GetContext().GetExtent().width;
    const std::int32_t width = GetOutputSizePixel().width;
    // A canvas that fits needs no scrolling, so an offset left from a narrower window is taken
    // back to 0. Otherwise the range is the part that does not fit: a canvas of 1056 pixels in a
    // pane of 800 gives 0 to 256.
    if (canvas <= width) {
        bar.Disable();
        ScrollHorizontallyTo(0);
        return;
    }
    bar.SetRange(0, canvas - width);
    bar.SetLineSize(GetPixelsPerInch().width / 2);
    bar.SetPageSize(width);
    bar.SetThumbPos(layout_->GetContext().GetScrollOffset().x);
    bar.Enable();
}

void TextPane::ScrollHorizontallyTo(std::int32_t x) {
    DrawContext& context = layout_->GetContext();
    if (x == context.GetScrollOffset().x)
        return;
    context.ScrollBy({x, context.GetScrollOffset().y});
    layout_->PlaceCaret();
}

void TextPane::FollowPartnerScroll(TextPane& other) {
    PaneLayout& theirs = other.GetLayout();
    if (theirs.GetLineCount() <= theirs.GetTopLine())
        return;
    const std::int32_t sentence = theirs.GetLine(theirs.GetTopLine()).start.sentence;
    const svl::Point offset = theirs.GetContext().GetScrollOffset();
    // The horizontal offset is copied from the other pane while the vertical one stays this pane's
    // own, since the two texts break into lines differently. The layout is repositioned just when
    // its top line is not already the start of the same sentence.
    layout_->GetContext().SetScrollOffset({offset.x, layout_->GetContext().GetScrollOffset().y});
    const bool same_top = layout_->GetLineCount() > layout_->GetTopLine() &&
                          layout_->GetLine(layout_->GetTopLine()).start.sentence == sentence &&
                          layout_->GetLine(layout_->GetTopLine()).start.offset == 0;
    if (!same_top)
        layout_->PositionAt({sentence, 0, CTextPosition::kSide});
    Invalidate();
    UpdateThumb();
}

bool TextPane::ReportPendingErrors() {
    bool shown = false;
    // A message box brings paint and focus events while it is open. Painting is therefore switched
    // off and the partner's mark hidden, so that LoseFocus doesn't repaint the partner in the
    // middle of a report. Both are put back as they were at the end.
    const bool painting_was_off = no_paint_;
    const bool partner_mark = partner_needs_repaint_;
    no_paint_ = true;
    partner_needs_repaint_ = false;
    // A line record the layout could not have is a memory code 1.
    if (const int status = layout_->TakeStatus(); status != 0 && memory_errors_[0] == 0)
        memory_errors_[0] = static_cast<std::int16_t>(status);
    for (std::int16_t& slot : memory_errors_) {
        if (slot == 0)
            continue;
        // The slot is emptied before the reporter runs, so a nested call during the message does
        // not report the same code again.
        const std::int16_t code = slot;
        slot = 0;
        if (error_reporter_)
            error_reporter_(PaneErrorKind::kMemory, code);
        shown = true;
    }
    if (document_->HasError()) {
        const std::int32_t code = document_->ClearError();
        if (error_reporter_)
            error_reporter_(PaneErrorKind::kDocument, code);
        shown = true;
    }
    no_paint_ = painting_was_off;
    partner_needs_repaint_ = partner_mark;
    return shown;
}

// Timers and the sentence commands.

void TextPane::RestartCaretTimer() {
    // Restarting puts the work off until the caret has rested for the full delay, so quick
    // successive moves cause one update.
    caret_timer_.Stop();
    caret_timer_.Start();
}

void TextPane::OnCaretTimer() {
    caret_timer_.Stop();
    // Only a selection whose start is in view: reading the attributes
    // elsewhere would move the view.
    std::int32_t cell = 0;
    const CTextRange range = Normalized(layout_->GetSelection());
    if (layout_->Locate(range.start, cell) == 2) {
        if (ApplicationBase* application = GetApplicationBase())
            application->ShowCaretFont(FormatOf(layout_->FontOfSelection()));
    }
    UpdateSentenceCommands();
}

void TextPane::OnRepaintTimer() {
    repaint_timer_.Stop();
    Invalidate();
    Update();
}

void TextPane::UpdateSentenceCommands() {
    ApplicationBase* application = GetApplicationBase();
    if (application == nullptr)
        return;
    const std::int32_t count = document_->GetCount();
    std::int32_t first = 1;
    // Looks for the first and last sentence with text, ending at count and 0 when there is none,
    // which disables both commands. With text in sentences 2 to 8 and the caret in 2, the previous
    // command is off and the next one on.
    while (first < count && !HasText(first))
        ++first;
    std::int32_t last = count - 1;
    while (last > 0 && !HasText(last))
        --last;
    const std::int32_t caret = layout_->GetSelection().end.sentence;
    application->EnableCommand(kPreviousCommand, first < count && first < caret);
    application->EnableCommand(kNextCommand, last > 0 && last > caret);
}

void TextPane::SelectionChanged() {
    if (select_handler_)
        select_handler_(this);
}

void TextPane::RepaintPartner() {
    if (!partner_needs_repaint_ || partner_ == nullptr)
        return;
    // The flag is cleared before the partner paints, so the work is done once. Layout starts one
    // sentence before the anchor, but not below 0.
    partner_needs_repaint_ = false;
    partner_->layout_->RelayoutFrom(std::max(0, layout_->GetSelection().anchor.sentence - 1));
    partner_->Invalidate();
    partner_->Update();
}

// Window events.

void TextPane::Paint(const svl::Rectangle& rectangle) {
    // A document with a pending error is not drawn until ReportPendingErrors has cleared it.
    if (no_paint_ || document_->HasError())
        return;
    layout_->Paint(rectangle);
    if (first_paint_) {
        first_paint_ = false;
        RestartCaretTimer();
    }
    RepaintPartner();
}

void TextPane::GetFocus() {
    if (focus_handler_)
        focus_handler_(this);
    if (no_paint_ || layout_->HasFocus())
        return;
    // The selection is shown once in the old focus state and once in the new. The test above keeps
    // a repeated focus event from running this pair again; LoseFocus does the same the other way
    // round.
    layout_->ShowSelection();
    layout_->SetFocus(true);
    layout_->ShowSelection();
    UpdateSentenceCommands();
}

void TextPane::LoseFocus() {
    // Leaving the pane doesn't wait for the repaint timer: a stale partner is brought up to date
    // now, and the select handler hears of it.
    if (partner_needs_repaint_) {
        RepaintPartner();
        SelectionChanged();
    }
    if (no_paint_ || !layout_->HasFocus())
        return;
    layout_->ShowSelection();
    layout_->SetFocus(false);
    layout_->ShowSelection();
}

void TextPane::MouseButtonDown(const svl::MouseEvent& event) {
    GrabFocus();
    // A press of another button, or one off the lines, just takes the focus. Otherwise the mouse
    // is captured, so that moves and the release reach this pane even outside it. With Shift held
    // the old anchor stays and the selection stretches to the point.
    if (!event.IsLeft() || layout_->HitTest(event.GetPosPixel().y) != 2)
        return;
    svl::CaptureMouse(*this);
    mouse_captured_ = true;
    const TextPosition at = layout_->PositionAtPoint(event.GetPosPixel());
    PaneSelection selection = layout_->GetSelection();
    selection.end = at;
    if ((event.GetModifier() & svl::kKeyShift) == 0)
        selection.anchor = at;
    layout_->SetSelection(selection);
}

void TextPane::DragTo(svl::Point point) {
    const int where = layout_->HitTest(point.y);
    if (where == 0)
        return;
    if (where == 2) {
        PaneSelection selection = layout_->GetSelection();
        selection.end = layout_->PositionAtPoint(point);
        layout_->SetSelection(selection);
        return;
    }
    // Above or below the lines: a line scrolled in and taken into the
    // selection at a time, while the pointer stays there (no other input
    // comes) and a line can still be scrolled.
    const int direction = where == 1 ? -1 : 1;
    svl::Application* application = svl::GetpApp();
    if (application != nullptr)
        application->AnyInput();
    drag_scrolling_ = true;
    // Reschedule lets other events run, among them the button release, which clears
    // mouse_captured_ and so ends the loop. The edge line is fetched anew after each scroll
    // because the scroll changes which line is at the edge. Without an application object a single
    // line is scrolled per call.
    while (mouse_captured_ && layout_->ScrollLines(direction)) {
        const LayoutLine& edge =
            layout_->GetLine(direction < 0 ? layout_->GetTopLine() : layout_->GetBottomLine());
        PaneSelection selection = layout_->GetSelection();
        selection.end = layout_->PositionAtPoint({point.x, edge.y});
        layout_->SetSelection(selection);
        UpdateThumb();
        if (application == nullptr)
            break;
        application->Reschedule();
        if (application->AnyInput())
            break;
    }
    drag_scrolling_ = false;
}

void TextPane::MouseMove(const svl::MouseEvent& event) {
    // A move while lines scroll ends that scrolling, which looks again.
    if (mouse_captured_ && !drag_scrolling_)
        DragTo(event.GetPosPixel());
}

void TextPane::MouseButtonUp(const svl::MouseEvent& event) {
    if (!mouse_captured_)
        return;
    svl::ReleaseMouse(*this);
    mouse_captured_ = false;
    const svl::Point point = event.GetPosPixel();
    // Released off the lines, the selection stays as the drag left it, and the steps at the end,
    // the select handler among them, are skipped.
    if (layout_->HitTest(point.y) != 2)
        return;
    if (event.GetClicks() >= 3) {
        const std::int32_t sentence = layout_->PositionAtPoint(point).sentence;
        GoToSentence(sentence);
        if (partner_ != nullptr) {
            partner_->GoToSentence(sentence);
            partner_->Invalidate();
        }
    } else if (event.GetClicks() == 2 && !HasSelection()) {
        layout_->SelectWordAt(point);
    } else {
        PaneSelection selection = layout_->GetSelection();
        selection.end = layout_->PositionAtPoint(point);
        layout_->SetSelection(selection);
        // A single click without a drag also resets the partner's selection and redoes its layout
        // from the start. A drag leaves the partner as it is.
        if (event.GetClicks() == 1 && selection.IsCollapsed() && partner_ != nullptr) {
            partner_->layout_->SetSelectionQuiet({});
            partner_->layout_->RelayoutFrom(0);
            partner_->Invalidate();
            partner_->UpdateThumb();
        }
    }
    layout_->PlaceCaret();
    RestartCaretTimer();
    if (ApplicationBase* application = GetApplicationBase())
        application->SetSentenceItemTexts(IsSingleSentenceSelection());
    RepaintPartner();
    SelectionChanged();
}
