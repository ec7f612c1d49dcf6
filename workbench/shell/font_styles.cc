#include "workbench/shell/font_styles.h"

#include <cstdlib>
#include <string>

#include "platform/ui/text_width.h"

namespace {

constexpr const char* kSample = "aAbBWw";

// Each letter's width may be rounded by half a pixel, and the whole by as
// much again; a face that widens its letters adds at least a pixel to each.
constexpr std::int32_t kRoundingAllowance = 3;

bool MeasuresWhole(const svl::Font& font, const TextWidthMeasure& width) {
    const std::string sample = kSample;
    std::int32_t letters = 0;
    for (const char letter : sample)
        letters += width(font, svl::String(std::string(1, letter)));
    return std::abs(width(font, svl::String(sample)) - letters) <= kRoundingAllowance;
}

svl::Font Styled(svl::Font font, bool italic) {
    font.SetWeight(svl::kWeightBold);
    font.SetItalic(italic);
    return font;
}

} // namespace

std::int32_t ScreenTextWidth(const svl::Font& font, const svl::String& text) {
    return svl::GetFontTextWidth(font, text);
}

FontStyles CheckFontStyles(const svl::Font& font, const TextWidthMeasure& width) {
    FontStyles styles{true, true, font};
    if (MeasuresWhole(Styled(font, true), width))
        return styles;
    styles.italic = false;
    styles.font.SetItalic(false);
    if (MeasuresWhole(Styled(font, false), width))
        return styles;
    styles.bold = false;
    styles.font.SetWeight(svl::kWeightNormal);
    return styles;
}
