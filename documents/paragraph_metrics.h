#pragma once

#include <cstdint>

// The measures of a paragraph in 1/3600 inch: the page width, the left
// margin, the left, first-line and right indents and the right margin.
struct ParagraphMetrics {
    std::int32_t page_width = 30600;
    std::int32_t left_margin = 3600;
    std::int32_t left_indent = 0;
    std::int32_t first_line_indent = 0;
    std::int32_t right_indent = 0;
    std::int32_t right_margin = 5400;

    // Keeps the measures only when the page is 8 to 11 inches wide, both
    // left edges and the right edge lie on the page, and at least one inch
    // of text width remains right of both left edges; else every measure
    // goes back to its default.
    void Validate();
    // Every measure := (offset + multiplier × measure) / divisor.
    void Scale(std::int32_t multiplier, std::int32_t divisor, std::int32_t offset);

    bool operator==(const ParagraphMetrics&) const = default;
};
