/*
 * Builds the entry editor's ten fonts from the application's typeface, each transparent and
 * coloured by its index, so the colour table must keep the order in which the panels pick fonts.
 */
#include "workbench/editing/editor_fonts.h"

#include "platform/ui/app_font.h"

EditorFonts MakeEditorFonts() {
    constexpr std::array<svl::ColorName, 10> kColours = {
        svl::kColDefault, svl::kColRed,  svl::kColRed,  svl::kColBlue, svl::kColRed,
        svl::kColDefault, svl::kColBlue, svl::kColBlue, svl::kColRed,  svl::kColYellow};
    const svl::AppFont application = svl::GetAppFont();
    EditorFonts fonts;
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        fonts[i] = svl::Font(application.face, 0);
        fonts[i].SetTransparent(true);
        fonts[i].SetColor(svl::Color(kColours[i]));
    }
    return fonts;
}
