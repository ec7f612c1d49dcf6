#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The layer's help table: for each help file a program names (by its file
// name, compared without regard to case, whatever its directory) and each
// context number, the page of the installed documentation that shows it.
// Help is shown by handing the page to the viewer: the help window of
// platform/ui/help_window.h unless a viewer was set (tests set one).
namespace mfc {

void SetHelpPage(const std::string& help_file, std::uint32_t context, const std::string& page);

// Takes the page's path; answers whether it was shown.
using HelpViewer = std::function<bool(const std::string& page)>;
// An empty viewer brings the desktop's back.
void SetHelpViewer(HelpViewer viewer);

// Shows the page of `context` in `help_file`; false when the table has
// none or the viewer fails.
bool ShowHelp(const std::string& help_file, std::uint32_t context);

} // namespace mfc
