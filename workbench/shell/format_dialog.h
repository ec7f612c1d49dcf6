#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/font.h"
#include "workbench/shell/dialog_base.h"
#include "workbench/shell/font_styles.h"

// The faces and sizes a format dialog offers: the screen's, or a test's.
struct FontCatalogue {
    std::vector<svl::String> names;
    std::function<bool(const svl::String&)> scalable;
    // A raster face's sizes in points, in the device's order.
    std::function<std::vector<std::int32_t>(const svl::String&)> sizes;
    std::int32_t pixels_per_inch = 96;
    // How wide a text is in a font (the bold and italic check).
    TextWidthMeasure text_width = ScreenTextWidth;

    static FontCatalogue Screen();
};

// What the user chose in a format dialog: the font, and which of its parts
// the user touched, so that a caller changes only those in a selection of
// mixed fonts. Bold and normal weight both carry the italic state.
struct ChosenFont {
    svl::Font font;
    bool name_changed = false;
    bool size_changed = false;
    bool normal_chosen = false;
    bool bold_chosen = false;
    bool colour_changed = false;
};

// The base of the font dialog: face, size, bold, italic and colour lists and
// boxes of its resource, the conversion between points and pixels, and the
// bookkeeping of what the user changed. Every change ends in FontChanged.
// OK (or a double click in the face or size list) ends the dialog with 1,
// "Cancelar" with 0; "Valores predeterminados" does nothing.
class FormatDialog : public DialogBase {
public:
    static constexpr std::uint16_t kFaceLabelId = 1;
    static constexpr std::uint16_t kFacesId = 2;
    static constexpr std::uint16_t kSizeLabelId = 3;
    static constexpr std::uint16_t kSizesId = 4;
    static constexpr std::uint16_t kItalicId = 6;
    static constexpr std::uint16_t kBoldId = 7;
    static constexpr std::uint16_t kStyleGroupId = 13;
    static constexpr std::uint16_t kColourLabelId = 14;
    static constexpr std::uint16_t kColoursId = 15;
    static constexpr std::uint16_t kOkId = 23;
    static constexpr std::uint16_t kCancelId = 1;
    static constexpr std::uint16_t kDefaultsId = 2;

    FormatDialog(svl::Window* parent, svl::ResId id, FontCatalogue catalogue);

    // Shows the font in full: the styles its face can show (the others
    // taken off), its face's sizes with the largest not above its own
    // selected (the first when all are above), and its height made that
    // size's.
    void ShowFont(const svl::Font& font);

    const ChosenFont& GetChoice() const { return choice_; }
    const svl::Font& GetFont() const { return choice_.font; }

protected:
    virtual void FontChanged(const svl::Font&) {}
    void ClearChangeFlags();
    void ShowStyleBoxes();
    // Lays the controls out with `sample` along the bottom.
    void Arrange(svl::Window& sample);

    ChosenFont& Choice() { return choice_; }
    svl::ListBox& Faces() { return faces_; }
    svl::ListBox& Sizes() { return size_list_; }

private:
    void FillFaces();
    void FillColours();
    void CheckStyles();
    void FillSizes();
    void OnFace();
    void OnSize();
    void OnColour();
    void OnStyle();

    FontCatalogue catalogue_;
    ChosenFont choice_;
    std::vector<std::int32_t> sizes_;
    svl::FixedText face_label_;
    svl::ListBox faces_;
    svl::FixedText size_label_;
    svl::ListBox size_list_;
    svl::GroupBox style_group_;
    svl::CheckBox italic_;
    svl::CheckBox bold_;
    svl::FixedText colour_label_;
    svl::ListBox colours_;
    svl::OKButton ok_;
    svl::CancelButton cancel_;
    svl::PushButton defaults_;
};
