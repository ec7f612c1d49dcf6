/*
 * Builds the set of fonts for the inflection view and measures the lines they share.
 * MakeInflectionFonts comes first and leaves the metrics untouched; MeasureInflectionFonts then
 * fills them from the device that will draw.
 */
#include "workbench/editing/inflection_fonts.h"

#include <initializer_list>

#include "platform/ui/output_device.h"

namespace {

// Base line alignment lets fonts of different heights stand on one line when drawn at the same y.
svl::Font MakeFont(const svl::String& face, std::int32_t height, std::uint8_t weight,
                   svl::Color color, svl::Color background) {
    svl::Font font(face, height);
    font.SetWeight(weight);
    font.SetColor(color);
    font.SetFillColor(background);
    font.SetTransparent(true);
    font.SetAlign(svl::FontAlign::kBaseline);
    return font;
}

} // namespace

InflectionFonts MakeInflectionFonts(const svl::String& face, std::int32_t height) {
    InflectionFonts fonts;
    // Multiplies before dividing: a height of 15 gives 45 / 4 = 11, whereas 3 / 4 on its own would
    // be 0.
    const std::int32_t small = height * 3 / 4;
    const svl::Color back = fonts.background;
    fonts.fonts[InflectionFonts::kHeader] =
        MakeFont(face, height, svl::kWeightBold, svl::Color(svl::kColDefault), back);
    fonts.fonts[InflectionFonts::kPartOfSpeech] =
        MakeFont(face, small, svl::kWeightNormal, svl::Color(svl::kColBlue), back);
    fonts.fonts[InflectionFonts::kForm] =
        MakeFont(face, height, svl::kWeightNormal, svl::Color(svl::kColBlack), back);
    fonts.fonts[InflectionFonts::kSearchedForm] =
        MakeFont(face, height, svl::kWeightBold, svl::Color(svl::kColBlack), back);
    fonts.fonts[InflectionFonts::kName] =
        MakeFont(face, small, svl::kWeightNormal, svl::Color(svl::kColBlue), back);
    return fonts;
}

// Each line is measured over the fonts that may appear in it, so its metrics do not depend on
// which word is highlighted. Clearing first lets the function run again after a font change
// without keeping old extents. Measuring selects fonts into the device, hence the saved font.
void MeasureInflectionFonts(svl::OutputDevice& device, InflectionFonts& fonts) {
    const svl::Font before = device.GetFont();
    auto measure = [&](LineMetrics& line, std::initializer_list<InflectionFonts::Role> roles) {
        line.Clear();
        for (InflectionFonts::Role role : roles) {
            device.SetFont(fonts.fonts[role]);
            line.Include(device.GetFontMetric());
        }
    };
    measure(fonts.header,
            {InflectionFonts::kHeader, InflectionFonts::kForm, InflectionFonts::kSearchedForm});
    measure(fonts.part_of_speech, {InflectionFonts::kPartOfSpeech});
    measure(fonts.row,
            {InflectionFonts::kName, InflectionFonts::kSearchedForm, InflectionFonts::kForm});
    device.SetFont(before);
}
