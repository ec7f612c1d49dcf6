#pragma once

#include <cstdint>

#include "platform/ui/drawing_control.h"
#include "platform/ui/font.h"
#include "workbench/shell/format_dialog.h"

// A plain white window that draws its own text at (3, 3) in its font.
class FontSampleWindow : public svl::DrawingControl {
public:
    FontSampleWindow(svl::Window* parent, svl::ResId id);

    // Draws from now on in a copy of `font`, aligned to the top.
    void SetFont(const svl::Font& font);
    const svl::Font& GetSampleFont() const { return font_; }

    void Paint(const svl::Rectangle& rectangle) override;

private:
    svl::Font font_;
};

// "Fuente" (resource 502): the face, size, bold, italic and colour of the
// text of a document pane, with a sample in the chosen font. Execute
// answers 1 for OK; the choice then says what the user changed.
class FontDialog : public FormatDialog {
public:
    static constexpr std::uint16_t kResource = 502;
    static constexpr std::uint16_t kSampleId = 1;

    FontDialog(svl::Window* parent, const svl::Font& font,
               FontCatalogue catalogue = FontCatalogue::Screen());

    // Shows a font that may stand for a selection of mixed fonts: an empty
    // face name leaves the face list without a selection and a height of 0
    // the size list; only a font with both is shown in full, otherwise the
    // dialog keeps its font. The style boxes follow the font and the change
    // flags are cleared.
    void SelectFont(const svl::Font& font);

    const FontSampleWindow& GetSample() const { return sample_; }

protected:
    void FontChanged(const svl::Font& font) override;

private:
    FontSampleWindow sample_;
};
