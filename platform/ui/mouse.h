#pragma once

#include <cstdint>

#include "platform/ui/geometry.h"
#include "platform/ui/mouse_event.h"

namespace svl {

class Window;

// Receives a window's mouse events (SetMouseHandler): the pointer's
// position in the window's pixels (outside the window while the mouse is
// captured) and the button that changed (for a move, the buttons held).
class MouseHandler {
public:
    virtual ~MouseHandler() = default;
    virtual void MouseButtonDown(const MouseEvent&) {}
    virtual void MouseButtonUp(const MouseEvent&) {}
    virtual void MouseMove(const MouseEvent&) {}
};

// From now on the window's mouse events go to `handler` (null: to none)
// before the window's own handling; the handler must outlive its use or be
// unset first.
void SetMouseHandler(Window& window, MouseHandler* handler);

// True while the window is the active top-level window, or lies in it.
bool IsWindowActive(const Window& window);
// True when the point (the window's pixels) lies in the window.
bool IsInsideWindow(const Window& window, Point position);
// A point of the screen in the window's pixels.
Point ScreenToWindow(const Window& window, Point position);

} // namespace svl
