#pragma once

#include <memory>

#include "office/hoverly/translation_server.h"
#include "office/hoverly/utility_window.h"

namespace hoverly {

// The actions of the program: the host exchange and the translation run
// through the server that `connect` reaches.
std::unique_ptr<UtilityActions> MakeUtilityActions(UtilityState& state,
                                                   const platform::x11::Connection* display,
                                                   OfficeBridges& bridges, ServerConnector connect);

} // namespace hoverly
