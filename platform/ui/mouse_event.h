#pragma once

#include <cstdint>

#include "platform/ui/geometry.h"

namespace svl {

// The mouse buttons of an event.
constexpr std::uint16_t kMouseLeft = 0x0001;
constexpr std::uint16_t kMouseMiddle = 0x0002;
constexpr std::uint16_t kMouseRight = 0x0004;

// A mouse event of a window: where (pixels in the window), the click count
// (2 for the second click of a double click), the buttons and the key
// modifier bits (key_event.h).
class MouseEvent {
public:
    MouseEvent() = default;
    MouseEvent(Point position, std::uint16_t clicks, std::uint16_t buttons,
               std::uint16_t modifiers = 0)
        : position_(position), clicks_(clicks), buttons_(buttons), modifiers_(modifiers) {}

    Point GetPosPixel() const { return position_; }
    std::uint16_t GetClicks() const { return clicks_; }
    std::uint16_t GetButtons() const { return buttons_; }
    bool IsLeft() const { return (buttons_ & kMouseLeft) != 0; }
    std::uint16_t GetModifier() const { return modifiers_; }

private:
    Point position_;
    std::uint16_t clicks_ = 0;
    std::uint16_t buttons_ = 0;
    std::uint16_t modifiers_ = 0;
};

} // namespace svl
