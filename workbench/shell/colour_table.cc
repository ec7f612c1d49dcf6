/*
 * Maps between list positions, colour numbers and displayed names through one fixed array. The
 * position is the shared key: ColourAt indexes the array, PositionOf searches it, and NameAt adds
 * the position to the first string number, so the array and the name strings must keep the same
 * order.
 */
#include "workbench/shell/colour_table.h"

#include <array>

#include "platform/ui/resource.h"

namespace colour_table {

namespace {

using enum svl::ColorName;

constexpr std::array<svl::ColorName, kCount> kColours = {kColWindowText,    kColWindowWorkspace,
                                                         kColMenuBarText,   kColMenuBar,
                                                         kColPopupMenuText, kColPopupMenu,
                                                         kColHighlightText, kColHighlight,
                                                         kCol3DText,        kCol3DFace,
                                                         kCol3DLight,       kCol3DShadow,
                                                         kColBlack,         kColGray,
                                                         kColLightGray,     kColWhite,
                                                         kColRed,           kColLightRed,
                                                         kColGreen,         kColLightGreen,
                                                         kColBlue,          kColLightBlue,
                                                         kColCyan,          kColLightCyan,
                                                         kColMagenta,       kColLightMagenta,
                                                         kColYellow,        kColBrown,
                                                         kColDefault};

} // namespace

// A position past the end gives the default colour, the same as the last valid position, 28.
svl::ColorName ColourAt(std::uint16_t position) {
    return position < kCount ? kColours[position] : kColDefault;
}

// The 0 for a missing colour is also the position of kColWindowText, so the result alone does not
// tell the two apart.
std::uint16_t PositionOf(svl::ColorName colour) {
    for (std::uint16_t position = 0; position < kCount; ++position)
        if (kColours[position] == colour)
            return position;
    return 0;
}

// Position 12, kColBlack, takes string 15712. The position has to be below kCount to stay within
// the names.
svl::String NameAt(std::uint16_t position) {
    return svl::GetResMgr().GetString(static_cast<std::uint16_t>(kFirstNameString + position));
}

} // namespace colour_table
