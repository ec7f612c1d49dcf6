/*
 * Keeps the centring arithmetic in CenteredPosition, free of any window, while CenterWindow
 * gathers the sizes and applies the result.
 */
#include "dicttools/tool_dialogs/center_window.h"

#include <algorithm>

#include "platform/ui/application.h"
#include "platform/ui/window.h"

svl::Point CenteredPosition(svl::Size window, const std::optional<svl::Rectangle>& parent,
                            svl::Size screen) {
    const svl::Size reference = parent ? parent->size : screen;
    // Example across: a window 400 wide over a parent 300 wide at 900, on a screen of 1024. The
    // offset -50 becomes 0, x becomes 900, and the screen limit 1024 - 400 brings it to 624.
    std::int32_t x = std::max(0, (reference.width - window.width) / 2);
    std::int32_t y = std::max(0, (reference.height - window.height) / 2);
    if (parent) {
        x += parent->position.x;
        y += parent->position.y;
    }
    // Within the screen; the corner wins when the window is larger.
    x = std::max(0, std::min(x, screen.width - window.width));
    y = std::max(0, std::min(y, screen.height - window.height));
    return {x, y};
}

void CenterWindow(svl::Window& window, const svl::Window* parent) {
    std::optional<svl::Rectangle> place;
    if (parent != nullptr) {
        place = svl::Rectangle{parent->GetPosPixel(), parent->GetSizePixel()};
    }
    window.SetPosPixel(CenteredPosition(window.GetSizePixel(), place, svl::GetFullScreenSize()));
}
