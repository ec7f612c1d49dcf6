#pragma once

#include <cstdint>

#include "platform/ui/controls.h"
#include "workbench/editing/editor_list_boxes.h"
#include "workbench/editing/field_panel.h"
#include "workbench/shell/bitmap_button.h"

class EntryFieldHandler3;

// The panel of a section line: the spin button that moves the section,
// the diamond, the part-of-speech list, the gender list (for nouns of a
// language with genders) and the buttons "Morfología", "Sección de
// atributos", "Borrar sección", "Nueva sección" and "Nueva línea".
// Choosing another part of speech or gender clears the inflection class,
// so that the morphology is asked for again.
class SpinFieldPanel : public FieldPanel {
public:
    static constexpr std::uint16_t kDiamondBitmap = 658;

    SpinFieldPanel(svl::Window& editor, svl::Window* parent, const EditorFonts& fonts);

    void Load(const EntryFieldHandler3& node);
    // True when the part of speech, gender or class changed.
    bool Read(EntryFieldHandler3& node);
    void Paint(const EntryFieldHandler3& node, CanvasControl& editor) const;
    void Focus() override;
    bool Command(std::uint16_t id) override;
    bool GenderInUse() const { return gender_in_use_; }

    svl::SpinButton spin_;
    svl::FixedBitmap bitmap_;
    EditorListBox1 parts_;
    EditorListBox2 genders_;
    BitmapButton morphology_;
    BitmapButton attributes_;
    BitmapButton delete_;
    BitmapButton new_section_;
    BitmapButton new_line_;

protected:
    void Arrange(std::int32_t y) override;
    void HideUnused() override;

private:
    bool HasGenders() const;
    void ShowGenders(bool shown);
    void PartChosen();
    void GenderChosen();

    bool gender_in_use_ = false;
    std::int32_t loaded_part_ = 0;
    std::int32_t loaded_gender_ = 0;
    std::int32_t gender_ = 0;
    std::uint8_t inflection_class_ = 0;
};
