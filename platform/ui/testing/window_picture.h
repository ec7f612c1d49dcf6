#pragma once

#include <string>

#include "platform/resource_file/res_id.h"

// Pictures of the windows that tests show, for a person to look at.
namespace svl::testing {

// Writes a picture (PNG) of the shown window of `id` as the display shows
// it, its frame and title bar included where a window manager draws them,
// as "<name>.png" in the folder that the variable LV_WINDOW_PICTURES names
// (made when missing; the display tests set it). False when the variable
// is unset, no such window shows or the file cannot be written.
bool SaveWindowPicture(ResId id, const std::string& name);
// Writes a picture of the open popup menu of the button of `id` (the menu a
// click on it opens) in the same way. False when it is not open.
bool SaveMenuPicture(ResId button, const std::string& name);

} // namespace svl::testing
