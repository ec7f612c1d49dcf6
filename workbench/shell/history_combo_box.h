#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "platform/ui/controls.h"

// A combo box that keeps the texts entered in it, the most recent first,
// each once, at most a maximum of them (0: no history).
//
// Shift+Ctrl+A is the accent key: with no text selected, the character
// before the caret becomes the one after its first occurrence in the
// character-equivalence string (core/language_table.h,
// GetLanguageCharMap), so "a" becomes "á" with the Spanish string; a
// character the string lacks lets the key go on. Return, with a maximum
// set, adds the field's text and reports it to the select handler.
class HistoryComboBox : public svl::ComboBox {
public:
    HistoryComboBox(svl::Window* parent, svl::ResId id);

    void SetMaxCount(std::uint16_t count) { max_count_ = count; }
    std::uint16_t GetMaxCount() const { return max_count_; }
    // The owner's character-equivalence string; empty for none.
    void SetEquivalences(const CDynString& equivalences) { equivalences_ = equivalences; }

    // Puts `text` at the top. A text already in the list (compared
    // exactly) moves to the top and nothing is dropped; a new text drops
    // the last entry when the list is full. An empty text changes nothing.
    void AddEntry(const svl::String& text);

    void KeyInput(const svl::KeyEvent& event) override;

private:
    // True when the key changed the character before the caret.
    bool CycleAccent();

    std::uint16_t max_count_ = 0;
    CDynString equivalences_;
};
