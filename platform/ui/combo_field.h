#pragma once

#include <cstdint>

namespace svl {

class ComboBox;

// The text field of a combo box: its selection as two character positions
// (equal for the caret alone; `start` may lie after `end` when selected
// backwards, `end` is the caret).
struct FieldSelection {
    std::int32_t start = 0;
    std::int32_t end = 0;
    bool IsEmpty() const { return start == end; }
};

FieldSelection GetFieldSelection(const ComboBox& combo);
// Selects from `start` to `end`, the caret at `end`; positions are cut to
// the text.
void SetFieldSelection(ComboBox& combo, FieldSelection selection);
// The clipboard commands on the field's selection; DeleteFieldForward
// deletes the selection, or without one the character after the caret.
void CutField(ComboBox& combo);
void CopyField(const ComboBox& combo);
void DeleteFieldForward(ComboBox& combo);
// Reports the field's text to the combo box's select handler, as choosing
// an entry does.
void SelectField(ComboBox& combo);

} // namespace svl
