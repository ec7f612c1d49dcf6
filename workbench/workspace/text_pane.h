#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/dyn_string.h"
#include "documents/char_attributes.h"
#include "documents/pane_format.h"
#include "documents/paragraph_metrics.h"
#include "documents/project_document.h"
#include "documents/services/language_pair_ref.h"
#include "platform/ui/controls.h"
#include "platform/ui/drawing_control.h"
#include "platform/ui/link.h"
#include "platform/ui/timer.h"
#include "workbench/shell/find_request.h"
#include "workbench/shell/text_document.h"
#include "workbench/workspace/pane_layout.h"
#include "workbench/workspace/word_check_request.h"

// The two kinds of pending error a pane reports after an edit: its own
// memory codes (1 no memory, 2 project too long) and the error word of the
// document's sentence list.
enum class PaneErrorKind { kMemory, kDocument };
// Shows one pending error; a pane shows its error boxes
// (ShowMemoryError, ShowTextPaneError) unless given another.
using PaneErrorReporter = std::function<void(PaneErrorKind, std::int32_t)>;

// The control in which the user reads and edits one text of an open
// project: kind 0 the source, kind 1 the translation. It owns no text: it
// shows and edits the project document's sentences through their
// operations, laid out by its PaneLayout, which also keeps the selection.
// The project window holds two panes, each the other's partner: choosing a
// sentence in one chooses it in the other, and an edit of the source lays
// out the translation again.
//
// Positions are sentence, offset into the stored text (codes and escapes
// counted as stored) and placement; the visible text runs from sentence 1
// to the document's count - 1. Two one-shot 600 ms timers keep typing
// fast: the repaint timer repaints the whole pane after an incremental
// update, the caret timer shows the font at the caret on the toolbar and
// sets the previous/next sentence commands.
class TextPane : public svl::DrawingControl {
public:
    static constexpr std::uint32_t kTimerDelay = 600;
    // The offset of a whole sentence's end, trimmed by the document.
    static constexpr std::int32_t kSentenceEnd = 32767;
    // The vertical bar's range, and the thumb's limits while shown.
    static constexpr std::int32_t kThumbRange = 1000;
    // Jumps over more sentences than this show the wait pointer.
    static constexpr std::int32_t kWaitJump = 32;
    // The previous and next sentence commands.
    static constexpr std::uint16_t kPreviousCommand = 1405;
    static constexpr std::uint16_t kNextCommand = 1406;

    // A pane of `kind` over `document` (not owned), built from its
    // resource under `parent`, with the text pointer and a hidden caret,
    // positioned at the document's start. `pair` serves the word check.
    TextPane(svl::Window* parent, svl::ResId id, const LanguagePairRef& pair,
             CProjectDocument& document, int kind);
    ~TextPane() override;

    // Binding by the project window.
    void SetPartner(TextPane* partner) { partner_ = partner; }
    TextPane* GetPartner() const { return partner_; }
    // Called with the pane after every selection change.
    void SetSelectHdl(const svl::Link& handler) { select_handler_ = handler; }
    // Called with the pane when it gets the keyboard focus.
    void SetFocusHdl(const svl::Link& handler) { focus_handler_ = handler; }
    // The pane's vertical bar (not owned): range 0 to 1000 by sentence.
    void SetVerticalScrollBar(svl::ScrollBar* bar);
    void SetErrorReporter(PaneErrorReporter reporter) { error_reporter_ = std::move(reporter); }
    // Rebinds the pane to another document (after a revert or reload).
    void SetDocument(CProjectDocument& document);

    int GetKind() const { return kind_; }
    CProjectDocument& GetDocument() const { return *document_; }
    PaneLayout& GetLayout() { return *layout_; }
    svl::Timer& GetCaretTimer() { return caret_timer_; }
    svl::Timer& GetRepaintTimer() { return repaint_timer_; }

    // Selection.
    //
    // The selection record, read or overwritten without repainting.
    PaneSelection GetSelectionRange() const { return layout_->GetSelection(); }
    void SetSelectionRange(const PaneSelection& selection);
    // The anchor and end differ in sentence or offset.
    bool HasSelection() const { return !layout_->GetSelection().IsCollapsed(); }
    // The normalised selection, its end moved to the end of the previous
    // sentence when it stands at or before the first visible character of
    // its sentence (a selection ending at a sentence's start covers only
    // the sentences before it).
    CTextRange GetEffectiveSelection();
    bool IsSingleSentenceSelection();
    // The whole visible text: from sentence 1, offset 0 to the last
    // sentence's end, both ends moved inward past blanks, tabs and codes.
    CTextRange GetDocumentRange();
    // Sets the selection: the lines from the anchor's sentence on (one
    // sentence earlier with `step_back`) are laid out again, in the partner
    // too for the source pane; the end is brought into view (by one line
    // when `scroll` allows); the thumb follows.
    void SetSelection(const CTextRange& range, bool step_back, bool scroll);
    void SelectAll();
    // Selects sentence `index` whole.
    void GoToSentence(std::int32_t index);
    // Step -2 first, -1 previous, 0 current (the first while the head
    // record is), 1 next, 2 last sentence, passing over sentences without
    // text in the same direction.
    void SelectSentenceRelative(int step);
    // Collapses this pane's selection onto its anchor; ClearSelections
    // collapses the partner's too (before every edit).
    void CollapseSelection();
    void ClearSelections();

    // Text.
    //
    // The selection's plain text; empty when collapsed.
    CDynString GetSelectedText();
    // The stored text of a range with the escapes turned back.
    CDynString GetRangeText(const CTextRange& range);
    void Copy();
    void Cut();
    void Paste();
    void DeleteSelection();
    // Marks the sentences of the selection literal (state 3, the source
    // as translation) or back to be translated; answers the first one.
    std::int32_t MarkLiteral();
    std::int32_t UnmarkLiteral();
    // Lets the paragraphs of the selection (of the caret's paragraph when
    // nothing is selected) that stand at their common indent run on into
    // the first: their paragraph codes go (source pane only; one undo
    // step). The selection then covers what the paragraphs became.
    void RemoveExtraLineBreaks();
    // The paragraph that holds `position`: from its first sentence to the
    // end of its last.
    CTextRange ParagraphExtent(const TextPosition& position);
    // The paragraph measures at the anchor in tenths of an inch.
    ParagraphMetrics GetParagraphFormat();
    // Gives every paragraph of the selection the indents of `tenths`
    // (tenths of an inch), one undo step; the selection stays.
    void ApplyParagraphFormat(const ParagraphMetrics& tenths);
    // Formats the selection with the chosen properties of `format` (its
    // `changes`): the codes that turn them on go before it, those that
    // restore the text's format behind it, character codes inside it are
    // dropped; a collapsed selection gets both with the caret between them.
    // One undo step; false when it cannot be recorded.
    bool ApplyCharacterFormat(const CharacterFormat& format);
    // The font in force at the anchor.
    CharacterFormat GetFontAtCaret();
    // The font of the selection: a face or a size that varies within it is
    // left empty (0). Read at the caret when the selection's start is out
    // of view, since reading it there would move the view.
    CharacterFormat GetFontOfSelection();
    CharAttributes AttributesAt(const TextPosition& position);

    // Display.
    //
    // While set, the pane paints nothing and focus changes draw no
    // selection.
    void SetNoPaint(bool on) { no_paint_ = on; }
    bool IsNoPaint() const { return no_paint_; }
    // Runs a pending full repaint at once.
    void FlushRepaint();
    // Starts the deferred full repaint after an incremental update.
    void UpdateAfterEdit(int edit_kind, const CTextRange& range);
    // Back to the start of the text, laid out anew.
    void Reset();
    void RelayoutFrom(std::int32_t sentence);
    void RelayoutSentence(std::int32_t sentence);
    // The other pane scrolled: this one shows the sentence of its top line
    // at its top and takes over its horizontal offset.
    void FollowPartnerScroll(TextPane& other);
    // Fits the project window's shared horizontal bar to this pane: with
    // the 11-inch canvas wider than the pane, range 0 to the difference,
    // half an inch a line and the pane's width a page, enabled; else
    // disabled, the canvas back at its left edge.
    void FitHorizontalScrollBar(svl::ScrollBar& bar);
    // Shows the canvas from `x` (pixels) on.
    void ScrollHorizontallyTo(std::int32_t x);
    // The vertical thumb for the top line's sentence.
    void UpdateThumb();
    std::int32_t GetThumb() const { return last_thumb_; }
    // Shows the pending memory codes (the layout's status among them) and
    // the document's error word through the reporter, each cleared first;
    // painting stays off meanwhile. True when any was shown.
    bool ReportPendingErrors();
    // A memory code (1 no memory, 2 project too long) for slot 0 or 1.
    void SetMemoryError(int slot, std::int16_t code) { memory_errors_[slot & 1] = code; }

    // The word check.
    void BeginWordCheck(WordCheckRequest& request);
    void NextUnknownWord(WordCheckRequest& request);
    void SyncWordCheck(WordCheckRequest& request);
    void ChangeWord(WordCheckRequest& request);
    void ChangeWordAll(WordCheckRequest& request);
    void ChangeCurrentWord();

    // Find and replace (text_pane_find.cc): the steps of the find dialog
    // over the document's search. A find step searches between the
    // request's from and to positions (find_span.h) and selects a match;
    // a replace step puts the replace text in place of the selection and
    // selects it. Both fill the report's ranges and flags; true when they
    // found or replaced.
    bool FindText(const FindRequest& request, SearchAreaNames& report);
    bool ReplaceText(const FindRequest& request, SearchAreaNames& report);

    // The keyboard (text_pane_keys.cc): typing, Return, Tab, Backspace
    // and Delete edit the document; the arrows, Home, End and the page
    // keys move the caret (Shift extends); Ctrl+Shift+A cycles the accent
    // of the character before the caret, R, S and U switch the area,
    // sentence-number and code displays, T shows the MDF tables. Keys with
    // Ctrl or Alt alone go on to the accelerators.
    void KeyInput(const svl::KeyEvent& event) override;

    // The window's events.
    void Paint(const svl::Rectangle& rectangle) override;
    void GetFocus() override;
    void LoseFocus() override;
    void MouseButtonDown(const svl::MouseEvent& event) override;
    void MouseMove(const svl::MouseEvent& event) override;
    void MouseButtonUp(const svl::MouseEvent& event) override;

private:
    void MakeLayout();
    // The toolbar's format as the documents' font choice, the properties
    // not chosen taken from `current`.
    FontChoice ChoiceOf(const CharacterFormat& format, const CharAttributes& current) const;
    // Calls `change` with each sentence of the selection; the document is
    // modified when a call answers true. Answers the first sentence.
    template <typename Change> std::int32_t ChangeSelectedSentences(Change change);
    void RestartCaretTimer();
    void OnCaretTimer();
    void OnRepaintTimer();
    // The selection changed: the handler runs.
    void SelectionChanged();
    // Sets the previous and next sentence commands.
    void UpdateSentenceCommands();
    // True when the sentence's text of the pane's kind holds more than
    // blanks and leading codes.
    bool HasText(std::int32_t sentence);
    // The partner's lines from before this pane's anchor sentence, laid out
    // again and repainted.
    void RepaintPartner();
    // After an edit: the lines from `sentence` laid out again (the
    // partner's too for the source pane), errors shown, caret timer.
    void AfterEdit(std::int32_t sentence);
    // Extends the selection's end while the mouse is held; above or below
    // the lines, scrolls them in one at a time while no other input comes.
    void DragTo(svl::Point point);
    // Takes over the request's options, strings, list, status and word.
    void TakeRequest(const WordCheckRequest& request);
    void GiveRequest(WordCheckRequest& request) const;
    // A word the check passes over.
    bool SkipWord(const CDynString& word);
    void SelectAndShow(const CTextRange& range);

    // The keys of KeyInput; each answers true when the key's handling
    // ends with it.
    bool EditKey(const svl::KeyEvent& event, const CTextRange& range, bool collapsed);
    // A document edit of the key's range; a collapsed caret is updated in
    // its line (edit kind `edit_kind`), a selection laid out again.
    template <typename Change>
    bool RunEdit(CTextRange range, bool collapsed, int edit_kind, bool step_back, Change change);
    // Answers whether the key is a caret move, having made it.
    bool MoveKey(svl::KeyCode key);
    // Answers whether the key is one of the developers' display keys.
    bool DisplayKey(svl::KeyCode key, const CTextRange& range, bool collapsed);
    // Return in the source: the paragraph splits at the range, the new one
    // taking the character codes in force there.
    bool InsertParagraphBreak(CTextRange& range);
    // Selects the next sentence still to translate after the caret's.
    void GoToNextUntranslated();
    // Lays the shown lines out again from the top line on and repaints.
    void RelayoutShown();

    svl::Timer repaint_timer_;
    svl::Timer caret_timer_;
    WordCheckState check_;
    LanguagePairRef pair_;
    CProjectDocument* document_;
    int kind_;
    std::unique_ptr<PaneLayout> layout_;
    TextPane* partner_ = nullptr;
    bool partner_needs_repaint_ = false;
    svl::Link select_handler_;
    svl::Link focus_handler_;
    bool first_paint_ = true;
    svl::ScrollBar* vertical_ = nullptr;
    std::int32_t last_thumb_ = -1;
    bool mouse_captured_ = false;
    bool drag_scrolling_ = false;
    bool no_paint_ = false;
    std::int16_t memory_errors_[2] = {0, 0};
    PaneErrorReporter error_reporter_;
    // Expires with the pane: a key passed on may close its window.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
