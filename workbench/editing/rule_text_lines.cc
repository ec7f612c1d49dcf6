/*
 * Computes columns, tab widths, indentation and line starts over the rule text, with the line feed
 * as the only line separator. ColumnOf and IndentationFor first clamp the position to the text,
 * then search backwards for the start of its line.
 */
#include "workbench/editing/rule_text_lines.h"

#include <algorithm>

namespace {

bool IsInk(char c) {
    // Without the cast, characters above 127 would be negative where char is signed and would
    // count as blanks.
    return static_cast<unsigned char>(c) > ' ';
}

std::int32_t StartOfLineAt(std::string_view text, std::int32_t position) {
    // The search begins one before the position, so a line feed belongs to the line it ends: in
    // "ab\ncd" position 2 gives 0 and position 3 gives 3.
    const std::size_t feed = text.rfind(
        '\n', position == 0 ? std::string_view::npos : static_cast<std::size_t>(position - 1));
    return position == 0 || feed == std::string_view::npos ? 0
                                                           : static_cast<std::int32_t>(feed + 1);
}

// The offset of the first ink character of [start, end) from `start`; -1
// when there is none.
std::int32_t InkOffset(std::string_view text, std::int32_t start, std::int32_t end) {
    for (std::int32_t i = start; i < end; ++i) {
        if (IsInk(text[i])) {
            return i - start;
        }
    }
    return -1;
}

} // namespace

std::int32_t ColumnOf(std::string_view text, std::int32_t position) {
    position = std::clamp(position, 0, static_cast<std::int32_t>(text.size()));
    return position - StartOfLineAt(text, position);
}

std::int32_t TabBlanks(std::int32_t column) {
    // Column 5 gives 3 blanks, column 8 gives 4.
    return 4 - column % 4;
}

std::int32_t IndentationFor(std::string_view text, std::int32_t position) {
    position = std::clamp(position, 0, static_cast<std::int32_t>(text.size()));
    std::int32_t start = StartOfLineAt(text, position);
    if (position == start) {
        return 0;
    }
    // Only characters before the position count, so Enter within the leading blanks takes its
    // indentation from an earlier line.
    if (const std::int32_t own = InkOffset(text, start, position); own >= 0) {
        return own;
    }
    while (start > 0) {
        // This is the line feed closing the line above, left out of the range searched.
        const std::int32_t end = start - 1;
        start = StartOfLineAt(text, end);
        if (const std::int32_t earlier = InkOffset(text, start, end); earlier >= 0) {
            return earlier;
        }
    }
    return 0;
}

std::int32_t LineStart(std::string_view text, std::int32_t line) {
    if (line < 1) {
        return -1;
    }
    std::size_t start = 0;
    for (std::int32_t n = 1; n < line; ++n) {
        const std::size_t feed = text.find('\n', start);
        if (feed == std::string_view::npos) {
            return -1;
        }
        start = feed + 1;
    }
    return static_cast<std::int32_t>(start);
}
