#pragma once

#include <string>

#include "platform/ui/resource.h"

namespace svl {

// The key of the help window, by which tests find it; no resource holds it.
constexpr ResId kHelpWindow{ResType::kWorkWindow, 65000};

// Shows the help page `page` (an HTML file, engine text) in the process's
// help window, a window of its own made when missing and brought to the
// front otherwise, its title the page's. Its links lead to the other pages
// of the books inside it, a link off the computer to the desktop's
// browser; Alt+Left goes back, Alt+Right forward and Escape closes it.
// False, nothing shown, when the page cannot be read.
bool ShowHelpWindow(const std::string& page);

} // namespace svl
