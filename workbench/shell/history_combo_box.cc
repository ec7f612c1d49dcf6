#include "workbench/shell/history_combo_box.h"

#include <string>

#include "platform/ui/combo_field.h"

namespace {

// Shift+Ctrl+A, no Alt.
constexpr std::uint16_t kAccentKey = svl::kKeyA | svl::kKeyShift | svl::kKeyMod1;

} // namespace

HistoryComboBox::HistoryComboBox(svl::Window* parent, svl::ResId id) : svl::ComboBox(parent, id) {}

// Repeating a text moves it to the top and keeps every other entry; the
// list loses its last entry only to make room for a new text. An empty
// text is refused before anything else: the list it was given stays whole,
// rather than losing its last entry to a text that is then not added.
void HistoryComboBox::AddEntry(const svl::String& text) {
    if (text.IsEmpty() || max_count_ == 0)
        return;
    const std::uint16_t present = GetEntryPos(text);
    if (present != svl::kListBoxEntryNotFound) {
        RemoveEntry(present);
    } else {
        while (GetEntryCount() >= max_count_)
            RemoveEntry(static_cast<std::uint16_t>(GetEntryCount() - 1));
    }
    InsertEntry(text, 0);
}

bool HistoryComboBox::CycleAccent() {
    const svl::FieldSelection selection = svl::GetFieldSelection(*this);
    std::string text = GetText().Bytes();
    if (!selection.IsEmpty() || selection.end < 1 ||
        static_cast<std::size_t>(selection.end) > text.size())
        return false;
    const std::string map = equivalences_.GetStr();
    const std::size_t at = map.find(text[static_cast<std::size_t>(selection.end) - 1]);
    if (at == std::string::npos || at + 1 >= map.size())
        return false;
    text[static_cast<std::size_t>(selection.end) - 1] = map[at + 1];
    SetText(svl::String(text));
    svl::SetFieldSelection(*this, selection);
    return true;
}

void HistoryComboBox::KeyInput(const svl::KeyEvent& event) {
    const std::uint16_t key = event.GetKeyCode().GetFullCode();
    if (key == kAccentKey && CycleAccent())
        return;
    if (key == svl::kKeyReturn && max_count_ > 0) {
        AddEntry(GetText());
        svl::SelectField(*this);
        return;
    }
    svl::ComboBox::KeyInput(event);
}
