#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "documents/project_document.h"
#include "platform/ui/font.h"
#include "platform/ui/output_device.h"
#include "platform/ui/printer.h"

// One line of the line-by-line print: a piece of one sentence's source
// (kind 0) or translation (kind 1), where it starts, and on the first line
// of a sentence's block the block's number (0 on the other lines).
struct InterleavedLine {
    int kind = 0;
    std::string text;
    std::int32_t x = 0;
    std::int32_t number = 0;
};

// The line-by-line print of a project: a numbered block for each sentence
// that has visible source text, its source and below it its translation,
// with an empty line wherever the text kind changes between lines. A
// sentence that is not of kind 1, or whose translation is empty, prints
// its source only, so no empty line follows it before the next source.
// Blocks are numbered 1, 2, ... in the order they print; the number stands
// at the paragraph's left edge in a font two thirds the height of the
// text's, the text five widths of "d" to its right (at the left edge when
// that leaves no room). Texts print without their inline codes, in one
// font, words wrapped as in the panes: back to a blank or after a hyphen, a
// word longer than the line at the last character that fits.
//
// The lines are made without a printer, measured on the device that the
// page is laid out for; PaintPage then prints them a page at a time.
class InterleavedLayout {
public:
    // `left` and `right` are the paragraph's edges in the device's pixels.
    InterleavedLayout(CProjectDocument& document, svl::OutputDevice& device, const svl::Font& font,
                      std::int32_t left, std::int32_t right);

    const std::vector<InterleavedLine>& GetLines() const { return lines_; }
    // The height of every line, and of an empty line.
    std::int32_t GetLineHeight() const { return line_height_; }

    // Prints from the next line down, from `top` to `limit` (drawing
    // pixels): a block other than the page's first that would reach past
    // the limit, its trailing empty line included, starts the next page;
    // a block taller than the page is split line by line. True while
    // lines remain.
    bool PaintPage(svl::Printer& printer, std::int32_t top, std::int32_t limit);

private:
    void AddText(int kind, const std::string& text, std::int32_t number);
    std::int32_t Width(const std::string& text, std::size_t from, std::size_t to) const;
    // The height of the block starting at `first`, with the empty lines
    // inside it and the one after it.
    std::int32_t BlockHeight(std::size_t first) const;
    bool KindChangesAfter(std::size_t index) const;
    void DrawLine(svl::Printer& printer, const InterleavedLine& line, std::int32_t y) const;

    svl::Font font_;
    svl::Font number_font_;
    std::array<std::int32_t, 256> widths_{};
    std::int32_t ascent_ = 0;
    std::int32_t number_ascent_ = 0;
    std::int32_t line_height_ = 0;
    std::int32_t left_ = 0;
    std::int32_t text_x_ = 0;
    std::int32_t right_ = 0;
    std::vector<InterleavedLine> lines_;
    std::size_t next_ = 0;
};
