#pragma once

#include "platform/ui/geometry.h"

namespace svl {
class Window;
}

// What the layout manager, the control sizer and the focus ring ask of
// the windows they arrange: geometry, visibility and focus, and text
// extents in pixels. WindowMetrics answers for the real windows; tests
// give a table of their own, so that the solver runs without windows.
class LayoutMetrics {
public:
    virtual ~LayoutMetrics() = default;

    virtual svl::Size GetOutputSize(svl::Window* window) = 0;
    virtual void SetOutputSize(svl::Window* window, svl::Size size) = 0;
    virtual svl::Point GetPos(svl::Window* window) = 0;
    virtual void SetPos(svl::Window* window, svl::Point position) = 0;
    virtual svl::Size GetSize(svl::Window* window) = 0;
    virtual void SetSize(svl::Window* window, svl::Size size) = 0;
    virtual void SetPosSize(svl::Window* window, svl::Point position, svl::Size size) = 0;
    virtual void Show(svl::Window* window, bool show) = 0;
    virtual bool IsVisible(svl::Window* window) = 0;
    virtual bool HasFocus(svl::Window* window) = 0;
    virtual void GrabFocus(svl::Window* window) = 0;
    // The size of a control's whole text; 0 by 0 for a window that is no
    // control.
    virtual svl::Size GetTextSize(svl::Window* control) = 0;
    // The entries of a list or combo box: their count (0 for other
    // windows) and the size of entry `index`'s text.
    virtual int GetEntryCount(svl::Window* control) = 0;
    virtual svl::Size GetEntryTextSize(svl::Window* control, int index) = 0;
};

// The metrics of the real windows.
LayoutMetrics& WindowMetrics();
