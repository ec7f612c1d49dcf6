/*
 * Packs three colour parts into one number and, for a numbered colour, has the palette lookup give
 * its value at that moment.
 */
#include "platform/ui/color.h"

#include "platform/ui/color_value.h"

namespace svl {

Color Color::Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    Color color;
    color.rgb_ = true;
    color.value_ = (std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | blue;
    return color;
}

std::uint32_t Color::GetRgbValue() const {
    if (rgb_)
        return value_;
    return ToQColor(*this, kColWindowText).rgb() & 0xFFFFFFu;
}

} // namespace svl
