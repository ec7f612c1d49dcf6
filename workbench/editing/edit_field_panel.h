#pragma once

#include <cstdint>

#include "platform/ui/controls.h"
#include "workbench/editing/editor_list_boxes.h"
#include "workbench/editing/field_panel.h"
#include "workbench/shell/bitmap_button.h"

class EntryFieldHandler2;

// The panel of a root-word line: the square, the word's field, its status,
// the dictionary list and the buttons "Borrar entrada", "Nueva sección"
// and "Nueva línea". Only a new word shows its field and list; a stored
// one keeps its word and dictionary.
class EditFieldPanel : public FieldPanel {
public:
    static constexpr std::uint16_t kSquareBitmap = 657;

    EditFieldPanel(svl::Window& editor, svl::Window* parent, const EditorFonts& fonts);

    void Load(const EntryFieldHandler2& node);
    // True when the word or its dictionary changed.
    bool Read(EntryFieldHandler2& node);
    void Paint(const EntryFieldHandler2& node, CanvasControl& editor) const;
    void Focus() override;
    bool Command(std::uint16_t id) override;

    // A line's height: the word field's.
    std::int32_t LineHeight() const { return word_.GetSizePixel().height; }

    svl::FixedBitmap bitmap_;
    svl::Edit word_;
    svl::FixedText status_;
    EditorListBox3 dictionaries_;
    BitmapButton delete_;
    BitmapButton new_section_;
    BitmapButton new_line_;

protected:
    void Arrange(std::int32_t y) override;
    void HideUnused() override;

private:
    bool new_word_ = false;
    std::int32_t status_code_ = 0;
};
