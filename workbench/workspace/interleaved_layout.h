#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "documents/char_attributes.h"
#include "documents/project_document.h"
#include "platform/ui/font.h"
#include "platform/ui/output_device.h"
#include "platform/ui/printer.h"

// A piece of a printed line in one font, and that font's ascent.
struct InterleavedRun {
    std::int32_t x = 0;
    svl::Font font;
    std::string text;
    std::int32_t ascent = 0;
};

// One line of the line-by-line print: a piece of one sentence's source
// (kind 0) or translation (kind 1) in runs of its fonts, its height and
// ascent (those of its tallest font), and on the first line of a
// sentence's block the block's number (0 on the other lines).
struct InterleavedLine {
    int kind = 0;
    std::vector<InterleavedRun> runs;
    std::int32_t number = 0;
    std::int32_t ascent = 0;
    std::int32_t height = 0;

    std::string Text() const;
};

// The line-by-line print of a project: a numbered block for each sentence
// that has visible source text, its source and below it its translation,
// with an empty line (of the line before it's height) wherever the text
// kind changes between lines. A sentence that is not of kind 1, or whose
// translation is empty, prints its source only, so no empty line follows
// it before the next source. Blocks are numbered 1, 2, ... in the order
// they print; the number stands at the paragraph's left edge in a font two
// thirds the height of the line's first font, the text five widths of "d"
// to its right (at the left edge when that leaves no room). The inline
// codes set the fonts, as in the panes, carried on from sentence to
// sentence of the same kind; words wrap as in the panes: back to a blank
// or after a hyphen, a word longer than the line at the last character
// that fits. Everything prints black.
//
// The lines are made without a printer, measured on the device that the
// page is laid out for; PaintPage then prints them a page at a time.
class InterleavedLayout {
public:
    // `defaults`: the attributes every text starts from, with the
    // paragraph's edges in the device's pixels.
    InterleavedLayout(CProjectDocument& document, svl::OutputDevice& device,
                      const CharAttributes& defaults);

    const std::vector<InterleavedLine>& GetLines() const { return lines_; }

    // Prints from the next line down, from `top` to `limit` (drawing
    // pixels): a block other than the page's first that would reach past
    // the limit, its trailing empty line included, starts the next page;
    // a block taller than the page is split line by line. True while
    // lines remain.
    bool PaintPage(svl::Printer& printer, std::int32_t top, std::int32_t limit);

private:
    // A font as it prints, with its measures on the device.
    struct Face {
        svl::Font font;
        std::array<std::int32_t, 256> widths{};
        svl::FontMetric metric;
    };
    // A text to wrap: its characters and the face of each.
    struct StyledText {
        std::string characters;
        std::vector<std::size_t> faces;
    };

    std::size_t FaceOf(const svl::Font& font);
    // The sentence text without its codes, each character with the face of
    // the attributes in force, which the codes change.
    StyledText Style(const CDynString& text, CharAttributes& attributes);
    void AddText(int kind, const StyledText& text, std::int32_t number);
    void AddLine(int kind, const StyledText& text, std::size_t from, std::size_t to,
                 std::int32_t number);
    std::int32_t WidthOf(const StyledText& text, std::size_t index) const;
    // The height of the block starting at `first`, with the empty lines
    // inside it and the one after it.
    std::int32_t BlockHeight(std::size_t first) const;
    bool KindChangesAfter(std::size_t index) const;
    void DrawLine(svl::Printer& printer, const InterleavedLine& line, std::int32_t y) const;

    CProjectDocument& document_;
    svl::OutputDevice& device_;
    std::vector<Face> faces_;
    std::int32_t left_ = 0;
    std::int32_t text_x_ = 0;
    std::int32_t right_ = 0;
    std::vector<InterleavedLine> lines_;
    std::size_t next_ = 0;
};
