#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct _XDisplay;

namespace platform::x11 {

// An X window id. X keeps its ids within 29 bits, so one fits the 32-bit
// window handle that the office bridges take.
using WindowId = std::uint32_t;

// A connection to an X server, closed when the object goes. A request that
// names a window which does not exist (or no longer does) fails on its own
// instead of ending the program through Xlib's default error handler.
class Connection {
public:
    // The display of the environment's DISPLAY, or of `name` when given;
    // null when there is none or it cannot be reached.
    static std::unique_ptr<Connection> Open(const char* name = nullptr);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    // The class part of the window's WM_CLASS property; nothing when the
    // window does not exist or carries no class.
    std::optional<std::string> WindowClass(WindowId window) const;

    // The Xlib display, for the test support of this folder.
    _XDisplay* Native() const { return display_; }

private:
    explicit Connection(_XDisplay* display) : display_(display) {}

    _XDisplay* display_;
};

// True when the window on the environment's display carries exactly the
// class `className` in WM_CLASS (no prefix or case folding); false when
// there is no display, no such window or another class.
bool WindowClassIs(WindowId window, std::string_view className);

} // namespace platform::x11
