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

// The metric of a window's font in pixels: the height above and below the
// base line and the space between lines; whether the font is scalable (an
// outline font) rather than drawn from fixed bitmaps.
struct FontMetric {
    std::int32_t ascent = 0;
    std::int32_t descent = 0;
    std::int32_t leading = 0;
    bool scalable = false;
    bool operator==(const FontMetric&) const = default;
};

} // namespace svl
