/*
 * Shows one root-word node in a row of controls, copies edits back to it and can paint the same
 * row on the editor's canvas. Load fills the controls and remembers the status and whether the
 * word is new, which HideUnused and Focus need because they are given no node; Read writes word
 * and dictionary back for a new word only.
 */
#include "workbench/editing/edit_field_panel.h"

#include "platform/ui/bitmap.h"
#include "workbench/editing/entry_editor_keys.h"
#include "workbench/editing/entry_labels.h"
#include "workbench/editing/entry_outline.h"
#include "workbench/shell/canvas_control.h"

using svl::ResType;

EditFieldPanel::EditFieldPanel(svl::Window& editor, svl::Window* parent, const EditorFonts& fonts)
    : FieldPanel(editor, parent, fonts), bitmap_(parent, Id(ResType::kFixedBitmap, 203)),
      word_(parent, Id(ResType::kEdit, 206)), status_(parent, Id(ResType::kFixedText, 213)),
      dictionaries_(parent, Id(ResType::kListBox, 212)),
      delete_(parent, Id(ResType::kPushButton, 207), 630, 631, 632),
      new_section_(parent, Id(ResType::kPushButton, 209), 639, 640, 641),
      new_line_(parent, Id(ResType::kPushButton, 210), 642, 643, 644) {
    bitmap_.SetBitmap(svl::Bitmap(svl::ResId{ResType::kBitmap, kSquareBitmap}));
    bitmap_.SetSizePixel({kBitmapSide, kBitmapSide});
    AddToRow({&bitmap_, &word_, &status_, &dictionaries_, &delete_, &new_section_, &new_line_});
    Deactivate();
}

void EditFieldPanel::Load(const EntryFieldHandler2& node) {
    new_word_ = node.newWord;
    status_code_ = node.status;
    word_.SetEditText(ToUi(node.word));
    status_.SetText(ToUi(StatusLabel(node.status)));
    // The list is filled for this word before the node's dictionary is selected in it.
    dictionaries_.Fill(Pair(), node.word, node.newWord);
    dictionaries_.Select(node.dictionary);
}

bool EditFieldPanel::Read(EntryFieldHandler2& node) {
    if (!node.newWord) {
        return false;
    }
    const CDynString word = FromUi(word_.GetEditText());
    const std::int32_t dictionary = dictionaries_.Selected();
    // Compared before the node is overwritten below; afterwards no difference would be left to
    // find.
    const bool changed = !(word == node.word) || dictionary != node.dictionary;
    node.word = word;
    node.dictionary = dictionary;
    return changed;
}

// The controls at the right are placed first; the word field then takes what lies between the
// bitmap and them, less a gap on each side and never under 1 pixel wide.
void EditFieldPanel::Arrange(std::int32_t y) {
    const std::int32_t quarter = LineHeight() / 4;
    MoveTo(bitmap_, quarter, y);
    const std::int32_t right =
        PlaceFromRight({&new_line_, &new_section_, &delete_, &dictionaries_, &status_}, y);
    const std::int32_t left = RightOf(bitmap_) + kGap;
    MoveTo(word_, left, y);
    word_.SetSizePixel({std::max(right - kGap - left, 1), LineHeight()});
}

void EditFieldPanel::HideUnused() {
    if (!new_word_) {
        word_.Hide();
        dictionaries_.Hide();
    }
    // Deleting is off for an entry of original status and for a new word. The button is set in
    // both cases, so a node loaded later can turn it on again.
    const bool fixed = status_code_ == EntryFieldHandler2::kOriginal || new_word_;
    delete_.SetButtonState(fixed ? kButtonDisabled : kButtonNormal);
}

void EditFieldPanel::Focus() {
    if (new_word_) {
        word_.GrabFocus();
    } else {
        word_.Hide();
    }
}

bool EditFieldPanel::Command(std::uint16_t id) {
    // The two keys move between word and list only while the list shows and the focus is on the
    // one being left; otherwise the id goes on to the word field's own commands.
    if (dictionaries_.IsVisible()) {
        if (id == kEditorNextField && word_.HasFocus()) {
            dictionaries_.GrabFocus();
            return true;
        }
        if (id == kEditorPreviousField && dictionaries_.HasFocus()) {
            word_.GrabFocus();
            return true;
        }
    }
    return EditFieldCommand(word_, id);
}

void EditFieldPanel::Paint(const EntryFieldHandler2& node, CanvasControl& editor) const {
    // The line's y is read once and reused for the text parts, while x comes from the controls, so
    // the painted parts line up with them.
    const std::int32_t y = editor.GetPos().y;
    DrawBitmapAt(editor, kSquareBitmap, XOf(bitmap_));
    editor.SetPos({XOf(word_), y});
    DrawPart(editor, node.word, 0);
    editor.SetPos({XOf(status_), y});
    DrawPart(editor, StatusLabel(node.status), 1);
    editor.SetPos({XOf(dictionaries_), y});
    DrawPart(editor, GetDictionaryNameText(Pair(), node.dictionary), 2);
}
