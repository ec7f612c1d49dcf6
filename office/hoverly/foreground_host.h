#pragma once

#include <functional>
#include <optional>

#include "office/hoverly/bridge_binding.h"
#include "office/hoverly/button_layout.h"
#include "platform/x11/window_facts.h"

namespace hoverly {

// The window the button rides on.
struct ForegroundHost {
    platform::x11::WindowId window = 0;
    ScreenRect frame;
};

// IsHostCandidate: the window exists, is viewable and not minimised, and
// either is a normal top-level window of another program (not one of ours
// as `isOwn` tells, not a desktop, dock or panel), or the word-processor
// bridge's DllWord8 answers 0 for it, or the mail bridge's DllOutlook8 does
// (tested in this order, the later only when the earlier fail). X11 has no
// menu bar to test, so a normal window of another program stands for the
// window with a menu bar.
std::optional<ForegroundHost>
HostCandidate(const platform::x11::Connection& connection, platform::x11::WindowId window,
              OfficeBridges& bridges, const std::function<bool(platform::x11::WindowId)>& isOwn);

// The active window (_NET_ACTIVE_WINDOW) when it is a host candidate.
std::optional<ForegroundHost>
ForegroundHostCandidate(const platform::x11::Connection& connection, OfficeBridges& bridges,
                        const std::function<bool(platform::x11::WindowId)>& isOwn);

} // namespace hoverly
