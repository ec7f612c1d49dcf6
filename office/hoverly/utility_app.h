#pragma once

#include <string>
#include <vector>

#include "office/hoverly/translation_server.h"

// The start of the floating utility (WinMain): the interface language from
// the user's locale and the switches, one copy a desktop, the button window
// and the event loop.

namespace hoverly {

inline constexpr const char* kSingleInstanceBusName = "org.varnemont.Hoverly";
inline constexpr const char* kNoX11DisplayText = "hoverly needs an X11 display";

// Runs the utility with the program's arguments (the first is the program),
// translating through the server that `connect` reaches; answers the
// program's exit status: 1 without an X11 display, 0 when another copy
// runs (after message 25) or when the user chose Exit.
int RunUtility(const std::vector<std::string>& arguments,
               ServerConnector connect = InstalledServer());

} // namespace hoverly
