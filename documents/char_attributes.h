#pragma once

#include <cstdint>

#include "documents/mdf_code_list.h"
#include "documents/paragraph_metrics.h"
#include "documents/text_font.h"

struct PaneFormat;
struct PaneScale;

// The colour states of text attributes: not set, red (literal text), normal.
constexpr std::int16_t kColourNotSet = 0;
constexpr std::int16_t kColourLiteral = 1;
constexpr std::int16_t kColourNormal = 2;

// The attributes in force at a text position: the character codes (class
// 'c') in force, the paragraph's measures and its horizontal positions in
// device units, the font to draw with and its height in 1/3600 inch, the
// flags of the codes 'a' bold, 'b' italic, 'k' underline and 'z' literal,
// the colour state, and whether the font or paragraph changed since the
// flag was last cleared. PaneFormat turns codes into these attributes and
// back.
struct CharAttributes {
    // An empty code list, the default paragraph, the default font (aligned
    // to the base line, not transparent, colours 20 on 21), changed set,
    // the positions at scale 100 / 100.
    CharAttributes();

    // The positions of the paragraph, each (offset + multiplier × x) /
    // divisor: left (the left margin), indent (margin and indent), right
    // (page width less the right margin and indent), first line (margin,
    // indent and first-line indent).
    void ComputePositions(std::int32_t multiplier, std::int32_t divisor, std::int32_t offset);
    // Takes a font chosen for the text: bold, italic, height ((offset +
    // multiplier × font height) / divisor of `scale`); the literal flag set
    // exactly when the font is red, unless the colour is held red; then the
    // codes written from the attributes (PaneFormat::SetAttributeCodes).
    void SetFromFont(const PaneFormat& format, const TextFont& chosen, const PaneScale& scale);
    // Draws the text red (on) or in the normal colour; nothing when the
    // colour is already so, or when turning off literal text.
    void SetLiteralColour(bool on);
    // The next tab stop right of device position x: the indent position
    // when x is left of it, else the next half inch after x (a position
    // on a stop goes to the next). `scale` turns 1/3600 inch into device
    // units as (units × multiplier + offset) / divisor, and back as
    // (x × divisor + spare) / multiplier.
    std::int32_t NextTabStop(std::int32_t x, const PaneScale& scale) const;

    CMdfCodeList codes;
    ParagraphMetrics paragraph;
    std::int32_t left_position = 0;
    std::int32_t indent_position = 0;
    std::int32_t right_position = 0;
    std::int32_t first_line_position = 0;
    TextFont font;
    // In 1/3600 inch.
    std::int32_t height = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool literal = false;
    std::int16_t colour_state = kColourNotSet;
    bool changed = true;
    // The paragraph-style codes met so far.
    std::int16_t paragraph_count = 0;
};
