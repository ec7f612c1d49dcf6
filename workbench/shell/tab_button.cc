/*
 * Paints the tabs and the page frame of a tabbed dialog and turns clicks and focus into page
 * changes. A selected tab and the frame draw the same joined outline, given in dialog pixels, and
 * each control shows its own part, so the two parts meet. A tab leaves the change of page to the
 * dialog, which answers by marking the tab selected and joining the frame to it.
 */
#include "workbench/shell/tab_button.h"

#include "workbench/shell/tab_dialog.h"
#include "workbench/shell/tab_outline.h"

namespace {

svl::Rectangle PlaceOf(const svl::Window& window) {
    return {window.GetPosPixel(), window.GetSizePixel()};
}

// The label without its mnemonic mark.
svl::String Label(const svl::String& text) {
    // "~Version" is measured and drawn as "Version", so the mark does not shift the centring.
    std::string bytes = text.Bytes();
    std::erase(bytes, '~');
    return svl::String(bytes);
}

void FillFace(svl::DrawingControl& control) {
    control.Push();
    // The default map mode puts the origin at the control's corner, so the rectangle covers
    // exactly its pixels.
    control.SetMapMode({});
    control.SetPen({svl::Color(), svl::PenStyle::kNull});
    control.SetBrush({svl::Color(kTabFace)});
    control.DrawRect({{0, 0}, control.GetSizePixel()});
    control.Pop();
}

} // namespace

void DrawDialogLines(svl::DrawingControl& device, const std::vector<TabLine>& lines) {
    device.Push();
    const svl::Point at = device.GetPosPixel();
    // Shifts the origin by the control's place: for a control at (10, 20), the dialog's point (12,
    // 25) lands on its pixel (2, 5).
    device.SetMapMode({{-at.x, -at.y}});
    for (const TabLine& line : lines) {
        device.SetPen({line.color});
        device.DrawLine(line.from, line.to);
    }
    device.Pop();
}

TabButton::TabButton(TabDialog* dialog, svl::ResId id)
    : svl::DrawingControl(dialog, id), dialog_(dialog) {}

void TabButton::Paint(const svl::Rectangle&) {
    FillFace(*this);
    const svl::String label = Label(GetText());
    const svl::Point at = TabLabelPosition(GetSizePixel(), GetTextSize(label), selected_);
    DrawText(at, label);
    const TabEdges tab = EdgesOf(PlaceOf(*this));
    DrawDialogLines(*this, selected_ ? JoinedFrameLines(tab, EdgesOf(dialog_->GetPageArea()))
                                     : PlainTabLines(tab));
}

void TabButton::MouseButtonDown(const svl::MouseEvent&) {
    if (IsEnabled()) {
        dialog_->SelectPage(this);
    }
}

void TabButton::GetFocus() {
    dialog_->SelectPage(this);
}

TabPageFrame::TabPageFrame(svl::Window* dialog, svl::ResId id) : svl::DrawingControl(dialog, id) {}

void TabPageFrame::JoinTo(const TabButton* tab) {
    // The pointer is kept and read again at each paint, so the tab must outlive its use here.
    tab_ = tab;
    Invalidate();
}

void TabPageFrame::Paint(const svl::Rectangle&) {
    FillFace(*this);
    const TabEdges frame = EdgesOf(PlaceOf(*this));
    if (tab_ != nullptr) {
        DrawDialogLines(*this, JoinedFrameLines(EdgesOf(PlaceOf(*tab_)), frame));
        return;
    }
    DrawDialogLines(
        *this, {{svl::Color(kTabOutline), {frame.left, frame.top}, {frame.right, frame.top}},
                {svl::Color(kTabOutline), {frame.right, frame.top}, {frame.right, frame.bottom}},
                {svl::Color(kTabOutline), {frame.right, frame.bottom}, {frame.left, frame.bottom}},
                {svl::Color(kTabOutline), {frame.left, frame.bottom}, {frame.left, frame.top}}});
}
