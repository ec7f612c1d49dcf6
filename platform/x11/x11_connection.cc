/*
 * Opens and closes an Xlib display and reads a window's class through it. WindowClass turns each
 * failure of its request into an empty result, and WindowClassIs opens a connection of its own for
 * one comparison and closes it on return.
 */
#include "platform/x11/x11_connection.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/x11/error_trap.h"

namespace platform::x11 {

std::unique_ptr<Connection> Connection::Open(const char* name) {
    Display* display = XOpenDisplay(name);
    if (display == nullptr)
        return nullptr;
    return std::unique_ptr<Connection>(new Connection(display));
}

Connection::~Connection() {
    XCloseDisplay(display_);
}

std::optional<std::string> Connection::WindowClass(WindowId window) const {
    if (window == 0)
        return std::nullopt;
    // The trap has to stand before the request: a window that has gone raises an X error, which
    // Xlib's default handler answers by ending the program.
    ErrorTrap trap(display_);
    XClassHint hint{};
    const Status found = XGetClassHint(display_, window, &hint);
    std::optional<std::string> result;
    if (found != 0 && !trap.Failed() && hint.res_class != nullptr)
        result = std::string(hint.res_class);
    // Xlib allocates both strings, so each is freed even when the request failed; the class has
    // been copied into result by now.
    if (hint.res_name != nullptr)
        XFree(hint.res_name);
    if (hint.res_class != nullptr)
        XFree(hint.res_class);
    return result;
}

bool WindowClassIs(WindowId window, std::string_view className) {
    const std::unique_ptr<Connection> connection = Connection::Open();
    if (connection == nullptr)
        return false;
    const std::optional<std::string> found = connection->WindowClass(window);
    return found.has_value() && *found == className;
}

} // namespace platform::x11
