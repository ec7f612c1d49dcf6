#pragma once

#include <memory>

#include "office/hoverly/utility_window.h"

namespace hoverly {

// The actions of the shipped program: the host exchange and the
// translation run.
std::unique_ptr<UtilityActions> MakeUtilityActions(const platform::x11::Connection* display,
                                                   OfficeBridges& bridges);

} // namespace hoverly
