/*
 * Works on the line edit inside a combo box, looked up on each call; without one the selection
 * reads as 0, 0 and the editing commands do nothing.
 */
#include "platform/ui/combo_field.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

#include "platform/ui/controls.h"

namespace svl {
namespace {

QLineEdit* FieldOf(const ComboBox& combo) {
    auto* box = qobject_cast<QComboBox*>(combo.GetWidget());
    return box == nullptr ? nullptr : box->lineEdit();
}

} // namespace

FieldSelection GetFieldSelection(const ComboBox& combo) {
    const QLineEdit* field = FieldOf(combo);
    if (field == nullptr)
        return {};
    const int caret = field->cursorPosition();
    if (!field->hasSelectedText())
        return {caret, caret};
    // With 2 to 5 selected backwards the caret is 2, so the answer is start 5, end 2.
    const int start = field->selectionStart();
    const int end = field->selectionEnd();
    // The caret stands at one end of the selection; the other is its anchor.
    return caret == start ? FieldSelection{end, start} : FieldSelection{start, end};
}

void SetFieldSelection(ComboBox& combo, FieldSelection selection) {
    QLineEdit* field = FieldOf(combo);
    if (field == nullptr)
        return;
    const auto cut = [&](std::int32_t position) {
        return position < 0 ? 0 : std::min<int>(position, static_cast<int>(field->text().size()));
    };
    // setSelection takes a signed length and leaves the caret at its far end: start 5, end 2
    // becomes position 5, length -3, caret 2.
    if (selection.IsEmpty())
        field->setCursorPosition(cut(selection.end));
    else
        field->setSelection(cut(selection.start), cut(selection.end) - cut(selection.start));
}

void CutField(ComboBox& combo) {
    if (QLineEdit* field = FieldOf(combo))
        field->cut();
}

void CopyField(const ComboBox& combo) {
    if (const QLineEdit* field = FieldOf(combo))
        field->copy();
}

void DeleteFieldForward(ComboBox& combo) {
    if (QLineEdit* field = FieldOf(combo))
        field->del();
}

// Changes neither text nor index; ComboBox's constructor tied activated to the select handler,
// which runs without the index.
void SelectField(ComboBox& combo) {
    if (auto* box = qobject_cast<QComboBox*>(combo.GetWidget()))
        emit box->activated(box->currentIndex());
}

} // namespace svl
