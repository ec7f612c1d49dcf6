#pragma once

namespace svl {

class Window;

// Receives a top-level window's activation, size changes and moves
// (SetWindowEventHandler), from the event loop. A document window's Resize
// comes once the window has handled its new size or state (one call for
// the changes handled together).
class WindowEventHandler {
public:
    virtual ~WindowEventHandler() = default;
    // The window became the active window, or stopped being it.
    virtual void Activate() {}
    virtual void Deactivate() {}
    // The window's size or its state (minimised, maximised) changed.
    virtual void Resize() {}
    // A top-level window moved: it has its new position (GetPosPixel).
    virtual void Move() {}
};

// From now on the window's activation, size changes and moves go to `handler`
// (null: to none); the handler must outlive its use or be unset first.
void SetWindowEventHandler(Window& window, WindowEventHandler* handler);
// True while the window is minimised, or maximised (a document window
// filling its frame, a top-level window the screen).
bool IsWindowMinimized(const Window& window);
bool IsWindowMaximized(const Window& window);

} // namespace svl
