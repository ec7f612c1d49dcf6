#pragma once

#include <memory>

#include "platform/ui/geometry.h"
#include "platform/ui/ui_string.h"

namespace svl {

class Window;

// A small top-level window of help text, yellow (0x64FFFF as Windows
// writes it: red FF, green FF, blue 64) with a black one-pixel frame,
// that shows without taking the focus or the mouse; sized to its text
// plus 6 pixels each way, and kept inside the screen's right edge.
class BubbleWindow {
public:
    BubbleWindow(Window* owner, const String& text);
    BubbleWindow(const BubbleWindow&) = delete;
    BubbleWindow& operator=(const BubbleWindow&) = delete;
    ~BubbleWindow();

    // Shows it with its top left corner at `position` (screen pixels).
    void ShowAt(Point position);
    bool IsVisible() const;
    String GetText() const;
    Point GetPosPixel() const;

    // The height of the system's mouse pointer, by which a bubble shows
    // below it.
    static std::int32_t PointerHeight();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace svl
