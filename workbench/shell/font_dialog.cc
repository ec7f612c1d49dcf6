/*
 * Adds a live sample to the format dialog. Each change the base class reports through FontChanged
 * is copied into the sample window, which is then invalidated to be painted again.
 */
#include "workbench/shell/font_dialog.h"

namespace {

constexpr svl::ResId kDialogId{svl::ResType::kModalDialog, FontDialog::kResource};
constexpr svl::Point kTextOrigin{3, 3};

} // namespace

FontSampleWindow::FontSampleWindow(svl::Window* parent, svl::ResId id)
    : svl::DrawingControl(parent, id) {}

void FontSampleWindow::SetFont(const svl::Font& font) {
    font_ = font;
    // With top alignment, kTextOrigin is the upper left corner of the text, whatever the font's
    // height.
    font_.SetAlign(svl::FontAlign::kTop);
    font_.SetTransparent(true);
}

void FontSampleWindow::Paint(const svl::Rectangle&) {
    // Push and Pop bracket the drawing so that the pen, brush and font set here do not outlast it.
    Push();
    SetPen({svl::Color(svl::kColWhite), svl::PenStyle::kNull});
    SetBrush({svl::Color(svl::kColWhite), svl::BrushStyle::kSolid});
    DrawRect({{0, 0}, GetOutputSizePixel()});
    // Qualified because this class's SetFont hides the base's and only stores the font.
    svl::DrawingControl::SetFont(font_);
    DrawText(kTextOrigin, GetText());
    Pop();
}

FontDialog::FontDialog(svl::Window* parent, const svl::Font& font, FontCatalogue catalogue)
    : FormatDialog(parent, kDialogId, std::move(catalogue)),
      sample_(this, {svl::ResType::kControl, kSampleId}) {
    Arrange(sample_);
    ShowFont(font);
    ClearChangeFlags();
    // ShowFont does not call FontChanged, so the sample gets its first font here, after the style
    // and size adjustments.
    FontChanged(GetFont());
}

void FontDialog::SelectFont(const svl::Font& font) {
    const bool face_known = !font.GetName().IsEmpty();
    const bool size_known = font.GetHeight() != 0;
    if (!face_known)
        Faces().SelectEntryPos(Faces().GetSelectEntryPos(), false);
    if (!size_known)
        Sizes().SelectEntryPos(Sizes().GetSelectEntryPos(), false);
    if (face_known && size_known) {
        ShowFont(font);
    } else {
        // Only weight and italic are taken over; the face, height and colour in the choice stay as
        // they were.
        Choice().font.SetWeight(font.GetWeight() == svl::kWeightBold ? svl::kWeightBold
                                                                     : svl::kWeightNormal);
        Choice().font.SetItalic(font.IsItalic());
    }
    ShowStyleBoxes();
    ClearChangeFlags();
    FontChanged(GetFont());
}

void FontDialog::FontChanged(const svl::Font& font) {
    sample_.SetFont(font);
    sample_.Invalidate();
}
