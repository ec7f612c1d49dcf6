#pragma once

#include <cstdint>

namespace svl {

// The layer's colour numbers. 16 to 27 are the system's colours, taken
// from the style when drawn; 29 is the default colour of what is drawn
// (the window's text colour for text and pens, its background for fills).
enum ColorName : std::uint8_t {
    kColBlack = 0,
    kColBlue = 1,
    kColGreen = 2,
    kColCyan = 3,
    kColRed = 4,
    kColMagenta = 5,
    kColBrown = 6,
    kColGray = 7,
    kColLightGray = 8,
    kColLightBlue = 9,
    kColLightGreen = 10,
    kColLightCyan = 11,
    kColLightRed = 12,
    kColLightMagenta = 13,
    kColYellow = 14,
    kColWhite = 15,
    kColMenuBar = 16,
    kColMenuBarText = 17,
    kColPopupMenu = 18,
    kColPopupMenuText = 19,
    kColWindowText = 20,
    kColWindowWorkspace = 21,
    kColHighlight = 22,
    kColHighlightText = 23,
    kCol3DText = 24,
    kCol3DFace = 25,
    kCol3DLight = 26,
    kCol3DShadow = 27,
    kColDefault = 29,
};

// A colour: one of the colour numbers, or red, green and blue. A number
// past 27 other than 29 reads as the default colour.
class Color {
public:
    Color() = default;
    Color(ColorName name) : name_(name) {}
    static Color Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    bool IsRgb() const { return rgb_; }
    // The colour's number; kColDefault for a colour given by its parts.
    ColorName GetColorName() const { return rgb_ ? kColDefault : name_; }
    // Red, green and blue as 0xRRGGBB; for a number, its value now (system
    // colours from the style; the default colour as the window's text).
    std::uint32_t GetRgbValue() const;

    bool operator==(const Color&) const = default;

private:
    ColorName name_ = kColDefault;
    bool rgb_ = false;
    std::uint32_t value_ = 0;
};

} // namespace svl
