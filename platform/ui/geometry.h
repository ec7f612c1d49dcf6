#pragma once

#include <cstdint>

namespace svl {

// Pixel positions and sizes of windows on the screen.
struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool operator==(const Size&) const = default;
};

struct Rectangle {
    Point position;
    Size size;
    bool operator==(const Rectangle&) const = default;
};

} // namespace svl
