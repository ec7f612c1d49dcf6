/*
 * Merges fonts into one line's metrics, taking each maximum separately.
 */
#include "workbench/shell/line_metrics.h"

#include <algorithm>

void LineMetrics::Include(const svl::FontMetric& font) {
    ascent = static_cast<std::int16_t>(std::max<std::int32_t>(ascent, font.ascent));
    descent = static_cast<std::int16_t>(std::max<std::int32_t>(descent, font.descent));
    leading = static_cast<std::int16_t>(std::max<std::int32_t>(leading, font.leading));
    // Fonts of 10+2 and 8+4 without leading give 10+4, a height of 14 rather than 12.
    height = static_cast<std::int16_t>(ascent + descent + leading);
}
