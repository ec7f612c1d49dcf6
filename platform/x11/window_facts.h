#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/x11/x11_connection.h"

// What a window manager says of the top-level windows (the EWMH
// properties), as the floating utility asks it of the window in front.

namespace platform::x11 {

// A window's rectangle on the screen, its frame included.
struct WindowFrame {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const WindowFrame&) const = default;
};

// _NET_WM_WINDOW_TYPE: a desktop or a dock (panels) never serves as a
// host; a window without the property counts as normal.
enum class WindowKind { kNormal, kDesktop, kDock, kOther };

struct WindowFacts {
    // Mapped and viewable (all its ancestors mapped).
    bool viewable = false;
    // _NET_WM_STATE holds _NET_WM_STATE_HIDDEN: minimised.
    bool minimised = false;
    WindowKind kind = WindowKind::kNormal;
    // The window's rectangle in root coordinates widened by
    // _NET_FRAME_EXTENTS (left, right, top, bottom).
    WindowFrame frame;
};

// The root window's _NET_ACTIVE_WINDOW; nothing when it is unset or 0.
std::optional<WindowId> ActiveWindow(const Connection& connection);
// The facts of a window; nothing when it does not exist.
std::optional<WindowFacts> DescribeWindow(const Connection& connection, WindowId window);

// The process that made the window (_NET_WM_PID); nothing when the window
// does not say.
std::optional<std::uint32_t> WindowProcess(const Connection& connection, WindowId window);

// The window's title (_NET_WM_NAME, else WM_NAME) in UTF-8; empty when it
// has none.
std::string WindowTitle(const Connection& connection, WindowId window);

// Asks the window manager to bring the window to the front and give it the
// focus (a _NET_ACTIVE_WINDOW message to the root, as a pager sends it).
void RequestActivation(const Connection& connection, WindowId window);

} // namespace platform::x11
