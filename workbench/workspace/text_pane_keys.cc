// The keyboard of the text panes: every key the focused pane gets comes to
// TextPane::KeyInput, which edits through the project document, moves the
// caret through the layout, or passes the key on to the accelerators.

#include <cstdint>
#include <memory>

#include "documents/mdf_code_list.h"
#include "platform/ui/key_event.h"
#include "workbench/editing/wait_pointer.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/message_helpers.h"
#include "workbench/workspace/mdf_debug_view.h"
#include "workbench/workspace/text_pane.h"

namespace {

// The edit kinds of the incremental update.
constexpr int kEditNewParagraph = 0;
constexpr int kEditBackspace = 1;
constexpr int kEditDelete = 2;
constexpr int kEditTab = 3;
constexpr int kEditCharacter = 4;

// "No new paragraphs in the translation pane."
constexpr std::uint16_t kNoParagraphString = 502;

constexpr std::uint16_t kCtrlShift = svl::kKeyMod1 | svl::kKeyShift;

// The full code of a letter key with Ctrl and Shift.
constexpr std::uint16_t CtrlShift(char letter) {
    return static_cast<std::uint16_t>(svl::LetterKey(letter) | kCtrlShift);
}

// A caret the pane makes itself stands with placement 2.
void PlaceAtSide(CTextRange& range) {
    range.start.side = CTextPosition::kSide;
    range.end.side = CTextPosition::kSide;
}

} // namespace

// Keys with a character go to DisplayKey or EditKey, the others to Delete or MoveKey, and what
// nobody takes goes to the base class. An edit at a collapsed caret returns early; the rest run
// the closing steps, which repaint at once and report the selection.
void TextPane::KeyInput(const svl::KeyEvent& event) {
    // A key that arrives while an error is pending only brings up the error box; it is not carried
    // out afterwards.
    if (ReportPendingErrors())
        return;
    const PaneSelection selection = layout_->GetSelection();
    const bool collapsed = selection.anchor == selection.end;
    const CTextRange range(selection.anchor, selection.end);
    const svl::KeyCode key = event.GetKeyCode();
    const std::weak_ptr<bool> alive = alive_;
    bool passed_on = false;
    if (event.GetCharCode() != 0) {
        const std::uint16_t modifiers = key.GetModifier();
        // Ctrl alone or Alt alone is passed on. Shift alone, or Ctrl and Alt together, matches
        // neither this test nor the next and reaches EditKey as typing.
        if (modifiers == svl::kKeyMod1 || modifiers == svl::kKeyMod2) {
            passed_on = true;
        } else if (modifiers == kCtrlShift) {
            passed_on = !DisplayKey(key, range, collapsed);
        } else if (EditKey(event, range, collapsed)) {
            // The caret edit has updated its line already. Going on would flush the full repaint
            // that the timer holds back while the user types.
            return;
        }
    } else {
        // The full code includes the modifiers, so this is Delete alone. With a modifier it goes
        // to MoveKey, which refuses it, and is then passed on.
        if (key.GetFullCode() == svl::kKeyDelete) {
            if (RunEdit(range, collapsed, kEditDelete, false, [this](CTextRange& edited) {
                    return document_->DeleteChar(kind_, edited, true);
                })) {
                return;
            }
        } else if (MoveKey(key)) {
            RestartCaretTimer();
        } else {
            passed_on = true;
        }
    }
    if (passed_on) {
        DrawingControl::KeyInput(event);
        // The base class may have destroyed the pane. Only the local `alive` may be read until
        // this test has passed.
        if (alive.expired())
            return;
    }
    if (event.GetCharCode() == 0) {
        if (ApplicationBase* application = GetApplicationBase())
            application->SetSentenceItemTexts(IsSingleSentenceSelection());
    }
    ReportPendingErrors();
    FlushRepaint();
    RepaintPartner();
    SelectionChanged();
}

// Runs `change` on its own copy of the range. True means that a caret edit was finished
// incrementally; false means that the change failed or that a selection was replaced, and in both
// cases KeyInput goes on to show errors and repaint.
template <typename Change>
bool TextPane::RunEdit(CTextRange range, bool collapsed, int edit_kind, bool step_back,
                       Change change) {
    // The selections collapse before the edit, but `range` was copied earlier and still covers
    // what was selected.
    ClearSelections();
    if (collapsed)
        PlaceAtSide(range);
    if (!change(range))
        return false;
    if (!collapsed) {
        // Replacing a selection can touch several sentences, so the lines are laid out again
        // instead of updated in place. The false below lets KeyInput repaint both panes at once.
        SetSelection(range, step_back, true);
        RestartCaretTimer();
        return false;
    }
    UpdateAfterEdit(edit_kind, range);
    ReportPendingErrors();
    RestartCaretTimer();
    return true;
}

bool TextPane::EditKey(const svl::KeyEvent& event, const CTextRange& range, bool collapsed) {
    const char typed = event.GetCharCode();
    // Return, Tab and Backspace match only without modifiers. With Shift they reach the default
    // branch, where a control character is dropped.
    switch (event.GetKeyCode().GetFullCode()) {
    case svl::kKeyReturn:
        if (kind_ != kTextSource) {
            ShowErrorId(kNoParagraphString);
            return false;
        }
        return RunEdit(range, collapsed, kEditNewParagraph, true,
                       [this](CTextRange& edited) { return InsertParagraphBreak(edited); });
    case svl::kKeyTab:
        return RunEdit(range, collapsed, kEditTab, true, [this](CTextRange& edited) {
            return document_->TypeChar(kind_, edited, '\t');
        });
    case svl::kKeyBackspace:
        return RunEdit(range, collapsed, kEditBackspace, false, [this](CTextRange& edited) {
            return document_->DeleteChar(kind_, edited, false);
        });
    default:
        break;
    }
    // Any other control character does nothing.
    if (static_cast<unsigned char>(typed) < 0x20)
        return false;
    // The test above reads the character as unsigned, so that 0xE9, which is -23 as a signed char,
    // is typed and not taken for a control character.
    return RunEdit(range, collapsed, kEditCharacter, false, [this, typed](CTextRange& edited) {
        return document_->TypeChar(kind_, edited, typed);
    });
}

bool TextPane::InsertParagraphBreak(CTextRange& range) {
    // The attributes are read before the split, while the text at the end of the range is still in
    // place.
    CharAttributes attributes = AttributesAt(range.end);
    CMdfCodeList codes;
    codes.Parse(document_->GetPaneFormat().CodesText(attributes));
    return document_->SplitParagraph(kind_, range, codes);
}

// Answers false for a key that is no caret move, which makes KeyInput pass it on.
bool TextPane::MoveKey(svl::KeyCode key) {
    if (key.IsMod2())
        return false;
    const bool extend = key.IsShift();
    const bool ctrl = key.IsMod1();
    bool vertical = true;
    // A repaint left over from typing runs before the caret moves. This happens even for keys that
    // the switch then refuses.
    FlushRepaint();
    switch (key.GetCode()) {
    case svl::kKeyDown:
        if (!ctrl) {
            layout_->MoveLine(1, extend);
        } else if (!extend) {
            // Ctrl+Down jumps to a sentence and has no extending form, so with Shift the key is
            // passed on.
            GoToNextUntranslated();
        } else {
            return false;
        }
        break;
    case svl::kKeyUp:
        if (ctrl)
            return false;
        layout_->MoveLine(-1, extend);
        break;
    case svl::kKeyLeft:
    case svl::kKeyRight: {
        const int direction = key.GetCode() == svl::kKeyRight ? 1 : -1;
        if (ctrl)
            layout_->MoveWord(direction, extend);
        else
            layout_->MoveChar(direction, extend);
        // Left and right leave the thumb as it is; the other moves set it again below.
        vertical = false;
        break;
    }
    case svl::kKeyHome:
    case svl::kKeyEnd: {
        const int direction = key.GetCode() == svl::kKeyEnd ? 1 : -1;
        if (ctrl)
            layout_->MoveTextEnd(direction, extend);
        else
            layout_->MoveLineEnd(direction, extend);
        break;
    }
    case svl::kKeyPageUp:
    case svl::kKeyPageDown:
        if (ctrl)
            return false;
        layout_->MovePage(key.GetCode() == svl::kKeyPageDown ? 1 : -1, extend);
        break;
    default:
        return false;
    }
    if (vertical)
        UpdateThumb();
    return true;
}

void TextPane::GoToNextUntranslated() {
    const WaitPointer wait;
    // The search starts behind the selection's end: from sentence 4 it begins at 5. It moves the
    // document's own current sentence, whose index is then selected; when nothing is found the
    // selection stays.
    const std::int32_t after = layout_->GetSelection().end.sentence + 1;
    if (document_->Seek(after) && document_->NextNonEmptySentence())
        GoToSentence(document_->GetIndex());
}

bool TextPane::DisplayKey(svl::KeyCode key, const CTextRange& range, bool collapsed) {
    switch (key.GetFullCode()) {
    case CtrlShift('A'):
        // At offset 0 there is no character before the caret to change. The key counts as handled
        // even then, so it does not go on to the accelerators.
        if (collapsed && range.end.offset > 0 && document_->CycleAccent(kind_, range.end)) {
            UpdateAfterEdit(kEditCharacter, range);
            ReportPendingErrors();
        }
        return true;
    case CtrlShift('R'): {
        const WaitPointer wait;
        // This switch needs only a repaint, while the sentence numbers and codes below have the
        // lines laid out again.
        layout_->SetShowAreas(!layout_->IsShowingAreas());
        Invalidate();
        return true;
    }
    case CtrlShift('S'): {
        const WaitPointer wait;
        layout_->SetShowSentenceNumbers(!layout_->IsShowingSentenceNumbers());
        RelayoutShown();
        return true;
    }
    case CtrlShift('T'): {
        MdfDebugView view(this, document_->GetWorkDocument());
        view.Execute();
        return true;
    }
    case CtrlShift('U'): {
        const WaitPointer wait;
        layout_->SetShowCodes(!layout_->IsShowingCodes());
        RelayoutShown();
        return true;
    }
    default:
        return false;
    }
}

void TextPane::RelayoutShown() {
    // Without a line at the top index, as when the layout holds none, the selection's end serves
    // as the position instead.
    const bool has_lines = layout_->GetLineCount() > layout_->GetTopLine();
    // A copy: positioning drops the lines.
    const TextPosition top =
        has_lines ? layout_->GetLine(layout_->GetTopLine()).start : layout_->GetSelection().end;
    // Starting again from the old top line's text position keeps the same text at the top, even if
    // the new layout breaks the lines elsewhere.
    layout_->PositionAt(top);
    Invalidate();
}
