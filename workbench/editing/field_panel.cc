/*
 * Keeps a row of controls laid over one line of an entry editor and helps paint the lines that are
 * not being edited. A concrete panel fills the row with AddToRow and positions it in Arrange;
 * Place, Rearrange and Deactivate then drive that row and the remembered y. The controls stand
 * beside the editor, not inside it, so the geometry helpers convert between the editor's pixels
 * and those of the shared container. The free functions at the end serve text fields and string
 * conversion.
 */
#include "workbench/editing/field_panel.h"

#include <string>

#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"
#include "workbench/editing/entry_editor_keys.h"
#include "workbench/shell/canvas_control.h"

FieldPanel::FieldPanel(svl::Window& editor, svl::Window* parent, const EditorFonts& fonts)
    : editor_(editor), parent_(parent), fonts_(fonts) {}

// Dereferences the parent, so a panel that asks for ids needs a non-null one.
svl::ResId FieldPanel::Id(svl::ResType type, std::uint16_t id) const {
    return svl::ResId{type, id}.In(parent_->GetResId());
}

void FieldPanel::AddToRow(std::initializer_list<svl::Window*> controls) {
    row_.insert(row_.end(), controls);
}

// Arranges before showing, so that no control appears at its former place. HideUnused must come
// last, because the loop shows the whole row, including controls this line has no use for.
void FieldPanel::Place(std::int32_t y) {
    active_ = true;
    y_ = y;
    Arrange(y);
    for (svl::Window* control : row_) {
        control->Show();
    }
    HideUnused();
}

// Uses the y of the last Place, or 0 if there was none, and leaves visibility alone.
void FieldPanel::Rearrange() {
    Arrange(y_);
}

bool FieldPanel::Command(std::uint16_t) {
    return false;
}

void FieldPanel::Deactivate() {
    active_ = false;
    for (svl::Window* control : row_) {
        control->Hide();
    }
}

bool FieldPanel::HasFocus() const {
    for (const svl::Window* control : row_) {
        if (control->HasFocus()) {
            return true;
        }
    }
    return false;
}

void FieldPanel::PlaceInside(svl::Window& container) {
    for (svl::Window* control : row_) {
        svl::PlaceInside(*control, container);
    }
}

// With the editor at (10, 50), a target of (5, 20) puts the control at (15, 70) in the container;
// XOf undoes the same offset.
void FieldPanel::MoveTo(svl::Window& control, std::int32_t x, std::int32_t y) {
    const svl::Point origin = editor_.GetPosPixel();
    control.SetPosPixel({origin.x + x, origin.y + y});
}

std::int32_t FieldPanel::XOf(const svl::Window& control) const {
    return control.GetPosPixel().x - editor_.GetPosPixel().x;
}

std::int32_t FieldPanel::RightOf(const svl::Window& control) const {
    return XOf(control) + control.GetSizePixel().width;
}

// For an output width of 200 and controls 20 and 30 wide, the first lands at 178, the second at
// 146, and 146 is returned. The last gap is added back because no control follows it; an empty
// list gives the full width.
std::int32_t FieldPanel::PlaceFromRight(std::initializer_list<svl::Window*> controls,
                                        std::int32_t y) {
    std::int32_t right = editor_.GetOutputSizePixel().width - kGap;
    for (svl::Window* control : controls) {
        right -= control->GetSizePixel().width;
        MoveTo(*control, right, y);
        right -= kGap;
    }
    return right + kGap;
}

void FieldPanel::DrawBitmapAt(CanvasControl& editor, std::uint16_t bitmap, std::int32_t x) const {
    const svl::Bitmap picture(svl::ResId{svl::ResType::kBitmap, bitmap});
    if (!picture.IsEmpty()) {
        editor.DrawBitmap({x, editor.GetPos().y}, {kBitmapSide, kBitmapSide}, picture);
    }
}

// Sets no position, so the text goes on from where the canvas stands; the font stays selected
// afterwards.
void FieldPanel::DrawPart(CanvasControl& editor, const CDynString& text, int font) const {
    editor.SetFont(fonts_[font]);
    editor.DrawText(text);
}

// Answers false without the focus, so the caller can offer the command elsewhere.
bool EditFieldCommand(svl::Edit& field, std::uint16_t id) {
    if (!field.HasFocus()) {
        return false;
    }
    switch (id) {
    case kEditCut:
        field.Cut();
        return true;
    case kEditCopy:
        field.Copy();
        return true;
    case kEditPaste:
        field.Paste();
        return true;
    case kEditDeleteForward:
        field.DeleteForward();
        return true;
    default:
        return false;
    }
}

CDynString Framed(const char* before, const CDynString& text, const char* after) {
    return CDynString((before + std::string(text.GetStr(), text.GetLength()) + after).c_str());
}

svl::String ToUi(const CDynString& text) {
    return svl::String(std::string(text.GetStr(), text.GetLength()));
}

CDynString FromUi(const svl::String& text) {
    return CDynString(text.GetBuffer());
}
