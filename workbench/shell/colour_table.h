#pragma once

#include <cstdint>

#include "platform/ui/color.h"
#include "platform/ui/ui_string.h"

// The colours the font dialog offers, in list order: the system's colours
// first, then the sixteen plain colours, and last the default colour.
namespace colour_table {

constexpr std::uint16_t kCount = 29;
// The names are the strings kFirstNameString + position.
constexpr std::uint16_t kFirstNameString = 15700;

// The layer's colour number of a position (below kCount).
svl::ColorName ColourAt(std::uint16_t position);
// The position of a colour number; 0 for a colour the table lacks.
std::uint16_t PositionOf(svl::ColorName colour);
// The name shown for a position, in the interface language.
svl::String NameAt(std::uint16_t position);

} // namespace colour_table
