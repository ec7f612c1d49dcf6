/*
 * Derives device positions and flags from a paragraph's measures and a chosen font. The positions
 * are stored, not computed on demand, so ComputePositions must run again after the paragraph or
 * the scale changes; NextTabStop compares against the stored indent and needs the same scale.
 */
#include "documents/char_attributes.h"

#include "documents/pane_format.h"

namespace {

constexpr std::int64_t kHalfInch = 1800;

std::int32_t Scaled(std::int64_t x, std::int32_t multiplier, std::int32_t divisor,
                    std::int32_t offset) {
    if (divisor == 0)
        return 0;
    // The sum is made in 64 bits and the division drops the fraction: 1800 at 96 / 3600 with
    // offset 0 gives 48.
    return static_cast<std::int32_t>((offset + multiplier * x) / divisor);
}

} // namespace

CharAttributes::CharAttributes() {
    ComputePositions(100, 100, 0);
}

void CharAttributes::ComputePositions(std::int32_t multiplier, std::int32_t divisor,
                                      std::int32_t offset) {
    const ParagraphMetrics& p = paragraph;
    const std::int64_t left = p.left_margin;
    const std::int64_t indent = left + p.left_indent;
    left_position = Scaled(left, multiplier, divisor, offset);
    indent_position = Scaled(indent, multiplier, divisor, offset);
    right_position = Scaled(std::int64_t{p.page_width} - p.right_margin - p.right_indent,
                            multiplier, divisor, offset);
    first_line_position = Scaled(indent + p.first_line_indent, multiplier, divisor, offset);
}

void CharAttributes::SetFromFont(const PaneFormat& format, const TextFont& chosen,
                                 const PaneScale& scale) {
    font = chosen;
    bold = chosen.weight == kTextWeightBold;
    italic = chosen.italic;
    // While SetLiteralColour holds the colour red, a red font is no sign of literal text, so the
    // flag goes to false.
    literal = colour_state == kColourLiteral ? false : chosen.colour == kTextColourRed;
    height = Scaled(chosen.height, scale.multiplier, scale.divisor, scale.offset);
    // Comes last because the codes are written from the attributes set above.
    format.SetAttributeCodes(*this);
}

void CharAttributes::SetLiteralColour(bool on) {
    // kColourNotSet equals neither state, so a first call is not stopped here.
    if (colour_state == (on ? kColourLiteral : kColourNormal))
        return;
    if (!on && literal)
        return;
    font.colour = on ? kTextColourRed : kTextColourWindowText;
    colour_state = on ? kColourLiteral : kColourNormal;
    font.fill_colour = kTextColourWindow;
    changed = true;
}

std::int32_t CharAttributes::NextTabStop(std::int32_t x, const PaneScale& scale) const {
    if (x < indent_position)
        return indent_position;
    if (scale.multiplier == 0)
        return x;
    const std::int64_t units = (std::int64_t{x} * scale.divisor + scale.spare) / scale.multiplier;
    // Rounds down to a half inch and adds one. At 96 / 3600 with no offset or spare, x = 48 is
    // 1800 units, already a stop, so the answer is 3600 units, or 96.
    const std::int64_t stop = (units / kHalfInch + 1) * kHalfInch;
    return Scaled(stop, scale.multiplier, scale.divisor, scale.offset);
}
