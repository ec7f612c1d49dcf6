/*
 * Checks the measures of a paragraph and converts them to another scale; both work in 64 bits and
 * change the measures in place.
 */
#include "documents/paragraph_metrics.h"

#include <initializer_list>

namespace {

constexpr std::int64_t kInch = 3600;
constexpr std::int64_t kNarrowestPage = 8 * kInch;
constexpr std::int64_t kWidestPage = 11 * kInch;

// Bounded by the widest page, 11 × 3600 = 39600, not by the paragraph's own width; both limits
// count as on the page.
bool OnPage(std::int64_t x) {
    return x >= 0 && x <= kWidestPage;
}

} // namespace

void ParagraphMetrics::Validate() {
    // 64 bits, so that no sum of stored measures overflows.
    const std::int64_t left = std::int64_t{left_margin} + left_indent;
    const std::int64_t first_line = left + first_line_indent;
    const std::int64_t right = std::int64_t{page_width} - right_margin - right_indent;
    const bool valid = page_width >= kNarrowestPage && page_width <= kWidestPage && OnPage(left) &&
                       OnPage(right) && OnPage(first_line) && right - kInch >= left &&
                       right - kInch >= first_line;
    if (!valid)
        *this = ParagraphMetrics();
}

void ParagraphMetrics::Scale(std::int32_t multiplier, std::int32_t divisor, std::int32_t offset) {
    if (divisor == 0)
        return;
    // The division drops the fraction: with multiplier 1, divisor 80 and offset 0, a width of
    // 30600 becomes 382.
    for (std::int32_t* measure : {&page_width, &left_margin, &left_indent, &first_line_indent,
                                  &right_indent, &right_margin}) {
        *measure =
            static_cast<std::int32_t>((offset + std::int64_t{multiplier} * *measure) / divisor);
    }
}
