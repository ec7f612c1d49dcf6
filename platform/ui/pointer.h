#pragma once

#include <cstdint>

#include "platform/ui/geometry.h"
#include "platform/ui/resource.h"

namespace svl {

class Window;

// The shapes of the system's mouse pointer.
enum class PointerStyle : std::uint8_t {
    kArrow,
    kWait,
    kText,
    kCross,
    kMove,
    kHand,
    // The double arrow up and down of a bar that sizes what lies above and
    // below it.
    kSizeVertical,
};

// A mouse pointer: a system shape, or a picture of the program's (a Bitmap
// resource whose centre is the hot spot).
class Pointer {
public:
    Pointer(PointerStyle style = PointerStyle::kArrow) : style_(style) {}
    explicit Pointer(ResId frame) : frame_(frame), has_frame_(true) {}

    PointerStyle GetStyle() const { return style_; }
    bool HasFrame() const { return has_frame_; }
    ResId GetFrame() const { return frame_; }
    bool operator==(const Pointer&) const = default;

    // Where the pointer stands on the screen.
    static Point GetPosPixel();

private:
    PointerStyle style_ = PointerStyle::kArrow;
    ResId frame_{};
    bool has_frame_ = false;
};

// The pointer shown over the window (the arrow until one is set).
void SetWindowPointer(Window& window, const Pointer& pointer);
Pointer GetWindowPointer(const Window& window);

// While captured, every mouse event goes to the window, wherever the
// pointer is; one window at a time holds the mouse.
void CaptureMouse(Window& window);
void ReleaseMouse(Window& window);
bool IsMouseCaptured(const Window& window);

} // namespace svl
