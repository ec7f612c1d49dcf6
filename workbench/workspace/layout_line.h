#pragma once

#include <cstdint>
#include <vector>

#include "documents/char_attributes.h"
#include "documents/text_range.h"
#include "platform/ui/font.h"
#include "platform/ui/ui_string.h"
#include "workbench/shell/line_metrics.h"
#include "workbench/workspace/layout_pool.h"

// A place in a project document's text of one kind (sentence, offset in its
// stored text, placement).
using TextPosition = CTextPosition;

// A pane's selection: where it started (the anchor) and where the caret
// stands (the end).
struct PaneSelection {
    TextPosition anchor;
    TextPosition end;
    bool IsCollapsed() const {
        return anchor.sentence == end.sentence && anchor.offset == end.offset;
    }
};

// What a run shows: text of the document, a tab (no text; it ends at the tab
// stop), an inline code shown as text, a sentence number, or a character
// that Windows-1252 lacks, which the text holds as its extended code.
enum class LayoutRunKind : std::uint8_t { kText, kTab, kCode, kNumber, kCharacter };

// A piece of one line drawn in one font.
struct LayoutRun {
    std::int32_t x = 0;
    std::int32_t end_x = 0;
    svl::Font font;
    // The shown text; a character run's stored code.
    svl::String text;
    // A character run's character.
    char32_t character = 0;
    // Where its first character stands.
    TextPosition position;
    LayoutRunKind kind = LayoutRunKind::kText;
    bool IsTab() const { return kind == LayoutRunKind::kTab; }
};

// One laid-out line: where its text starts (x) and its top while painted
// (y), its start position and whether it begins a paragraph, its metrics
// (widened by every font on it), the attributes in force at its start and
// its runs. A line not yet formatted has no runs and no metrics.
struct LayoutLine {
    static constexpr std::int32_t kUnplaced = 2048;

    std::int32_t x = 0;
    std::int32_t y = kUnplaced;
    TextPosition start;
    bool paragraph_start = false;
    LineMetrics metrics;
    CharAttributes attributes;
    std::vector<PoolPtr<LayoutRun>> runs;
    bool formatted = false;
    // The text ends on this line.
    bool last = false;
    // The length of the start sentence's text when the line was formatted.
    std::uint32_t sentence_length = 0;
};

using LinePtr = PoolPtr<LayoutLine>;
