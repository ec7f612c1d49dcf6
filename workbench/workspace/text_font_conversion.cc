/*
 * Copies text attributes field by field between the documents' font record and the window layer's
 * font, and fills the program's list of installed fonts from a device. The two conversions mirror
 * each other for the values both sides can hold.
 */
#include "workbench/workspace/text_font_conversion.h"

#include <string>
#include <vector>

#include "documents/installed_fonts.h"

svl::Font ToSvFont(const TextFont& font) {
    svl::Font result(svl::String(std::string(font.name.GetStr(), font.name.GetLength())),
                     font.height);
    // There are two weights here: whatever is not bold becomes normal, in both directions.
    result.SetWeight(font.weight == kTextWeightBold ? svl::kWeightBold : svl::kWeightNormal);
    result.SetItalic(font.italic);
    result.SetUnderline(font.underline);
    result.SetColor(svl::Color(static_cast<svl::ColorName>(font.colour)));
    result.SetFillColor(svl::Color(static_cast<svl::ColorName>(font.fill_colour)));
    result.SetTransparent(font.transparent);
    // Alignments 0 to 2 pass through; a larger stored value, such as 7, falls back to 0 rather
    // than being cast to the enumeration.
    result.SetAlign(static_cast<svl::FontAlign>(font.align <= 2 ? font.align : 0));
    return result;
}

TextFont FromSvFont(const svl::Font& font) {
    TextFont result;
    result.name = CDynString(font.GetName().GetBuffer());
    result.height = font.GetHeight();
    result.weight = font.IsBold() ? kTextWeightBold : kTextWeightNormal;
    result.italic = font.IsItalic();
    result.underline = font.IsUnderline();
    result.colour = font.GetColor().GetColorName();
    result.fill_colour = font.GetFillColor().GetColorName();
    result.transparent = font.IsTransparent();
    result.align = static_cast<std::uint8_t>(font.GetAlign());
    return result;
}

void ReadInstalledFonts(const svl::OutputDevice& device) {
    InstalledFonts& fonts = InstalledFonts::Program();
    // Later calls return before asking the device, so the list keeps the names of the first device
    // read.
    if (fonts.IsRead())
        return;
    std::vector<CDynString> names;
    for (std::uint16_t k = 0; k < device.GetDevFontCount(); ++k) {
        names.emplace_back(device.GetDevFontName(k).GetBuffer());
    }
    fonts.Read(std::move(names));
}
