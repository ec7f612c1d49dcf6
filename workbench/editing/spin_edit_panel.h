#pragma once

#include <cstdint>
#include <functional>

#include "platform/ui/controls.h"
#include "workbench/editing/field_panel.h"
#include "workbench/shell/bitmap_button.h"

class EntryFieldHandler4;

// The panel of a translation line: the spin button that moves the line,
// the circle, the line's text field and the buttons "Atributos", "Borrar
// línea", "Nueva sección" and "Nueva línea". A line read back changed
// takes the user's initials and the clock's time; one read back unchanged
// keeps its own.
class SpinEditPanel : public FieldPanel {
public:
    static constexpr std::uint16_t kCircleBitmap = 659;
    // Seconds since 1970.
    using Clock = std::function<std::int32_t()>;

    // `clock` defaults to the system's.
    SpinEditPanel(svl::Window& editor, svl::Window* parent, const EditorFonts& fonts,
                  Clock clock = {});

    void Load(EntryFieldHandler4& node);
    // True when the line changed.
    bool Read(EntryFieldHandler4& node);
    void Paint(const EntryFieldHandler4& node, CanvasControl& editor) const;
    void Focus() override;
    bool Command(std::uint16_t id) override;

    svl::SpinButton spin_;
    svl::FixedBitmap bitmap_;
    svl::Edit text_;
    BitmapButton attributes_;
    BitmapButton delete_;
    BitmapButton new_section_;
    BitmapButton new_line_;

protected:
    void Arrange(std::int32_t y) override;

private:
    Clock clock_;
};
