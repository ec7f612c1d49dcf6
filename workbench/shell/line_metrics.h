#pragma once

#include <cstdint>

#include "platform/ui/geometry.h"

// The ascent, descent and leading of a line that holds text in several
// fonts: each the largest of the fonts included, and the line's height
// their sum.
class LineMetrics {
public:
    void Clear() { *this = LineMetrics(); }
    // Raises the values to the font's where those are larger.
    void Include(const svl::FontMetric& font);

    std::int16_t ascent = 0;
    std::int16_t descent = 0;
    std::int16_t leading = 0;
    std::int16_t height = 0;
};
