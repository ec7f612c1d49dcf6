#pragma once

#include <vector>

#include "platform/ui/drawing_control.h"
#include "workbench/shell/tab_outline.h"

class TabDialog;

// One tab of a TabDialog: it draws its label and its chamfered outline, and
// a click on it or the focus reaching it brings its page to the front.
class TabButton : public svl::DrawingControl {
public:
    TabButton(TabDialog* dialog, svl::ResId id);

    bool IsSelected() const { return selected_; }
    void SetSelected(bool selected) { selected_ = selected; }

    void Paint(const svl::Rectangle& rectangle) override;
    void MouseButtonDown(const svl::MouseEvent& event) override;
    void GetFocus() override;

private:
    TabDialog* dialog_;
    bool selected_ = false;
};

// The area a TabDialog's pages appear in, drawn as a frame that its
// selected tab opens into.
class TabPageFrame : public svl::DrawingControl {
public:
    TabPageFrame(svl::Window* dialog, svl::ResId id);

    // The tab the frame is joined to; none draws a closed frame.
    void JoinTo(const TabButton* tab);

    void Paint(const svl::Rectangle& rectangle) override;

private:
    const TabButton* tab_ = nullptr;
};

// Draws lines given in the dialog's pixels on `device`, a control of the
// dialog: what falls outside the control is left out.
void DrawDialogLines(svl::DrawingControl& device, const std::vector<TabLine>& lines);
