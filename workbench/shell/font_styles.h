#pragma once

#include <cstdint>
#include <functional>

#include "platform/ui/font.h"
#include "platform/ui/ui_string.h"

// The width in pixels of a text drawn in a font.
using TextWidthMeasure = std::function<std::int32_t(const svl::Font&, const svl::String&)>;

// The screen's measure.
std::int32_t ScreenTextWidth(const svl::Font& font, const svl::String& text);

// Which of bold and italic a face can show truly, and the font with the
// styles it cannot show taken off.
struct FontStyles {
    bool bold = true;
    bool italic = true;
    svl::Font font;
};

// A face shows a style truly when a sample measured whole is as wide as its
// letters measured one by one (allowing the rounding of each letter's
// width): a face that widens every single letter in that style draws it
// askew. Bold and italic together are tried first; when they widen, bold
// alone: italic is then offered no more and taken off, and when bold widens
// too, neither is offered and the font is made normal and upright.
FontStyles CheckFontStyles(const svl::Font& font, const TextWidthMeasure& width);
