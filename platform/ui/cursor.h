#pragma once

#include "platform/ui/geometry.h"

namespace svl {

class DrawingControl;

// The caret of a drawing window: a bar at a logical position. It is shown
// over the window's image, never drawn into it, so drawing and scrolling
// never meet it.
class Cursor {
public:
    Cursor() = default;
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;
    ~Cursor();

    void SetPos(Point position);
    Point GetPos() const { return position_; }
    // 0 wide stands for the system's caret width, 2 pixels.
    void SetSize(Size size);
    Size GetSize() const { return size_; }
    void Show();
    void Hide();
    bool IsVisible() const { return visible_; }
    // The window it is set in, or null.
    DrawingControl* GetWindow() const { return window_; }

private:
    friend class DrawingControl;
    void Changed();

    Point position_;
    Size size_;
    bool visible_ = false;
    DrawingControl* window_ = nullptr;
};

} // namespace svl
