/*
 * Builds a mark font on the first call that asks for it and returns that same object from then on,
 * so callers may keep the reference while the program runs.
 */
#include "workbench/workspace/layout_fonts.h"

namespace {

svl::Font MarkFont(svl::ColorName colour, svl::ColorName fill) {
    svl::Font font("Arial", 0);
    font.SetColor(svl::Color(colour));
    font.SetFillColor(svl::Color(fill));
    // The fill colour shows only behind opaque text.
    font.SetTransparent(false);
    font.SetAlign(svl::FontAlign::kBaseline);
    return font;
}

} // namespace

const svl::Font& CodeFont() {
    static const svl::Font font = MarkFont(svl::kColBlack, svl::kColLightGray);
    return font;
}

const svl::Font& ParagraphCodeFont() {
    static const svl::Font font = MarkFont(svl::kColWhite, svl::kColLightBlue);
    return font;
}

const svl::Font& SentenceNumberFont() {
    static const svl::Font font = MarkFont(svl::kColWhite, svl::kColRed);
    return font;
}
