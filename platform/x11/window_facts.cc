/*
 * Reads what the X server and the window manager's properties tell about a window, and asks for a
 * window's activation. Property() is the common reader of 32-bit lists, and the public functions
 * work under an ErrorTrap because a window of another program may vanish between two requests. A
 * zero window id, a failed request or a missing value gives an empty answer instead of an error.
 */
#include "platform/x11/window_facts.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <vector>

#include "platform/x11/error_trap.h"

namespace platform::x11 {
namespace {

Atom Intern(Display* display, const char* name) {
    // False creates a missing atom instead of answering None, so the result can be compared with
    // atoms read from a property.
    return XInternAtom(display, name, False);
}

// The 32-bit items of a property of type `type`; empty when it is missing.
std::vector<unsigned long> Property(Display* display, Window window, const char* name, Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    // Reads at most 64 items from the start. When the property has another type, the call still
    // succeeds but reports that type and no items, hence the check of `actualType`.
    if (XGetWindowProperty(display, window, Intern(display, name), 0, 64, False, type, &actualType,
                           &format, &count, &remaining, &data) == Success &&
        actualType == type && format == 32 && data != nullptr) {
        // Xlib hands 32-bit items as longs.
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    // Xlib can allocate a buffer even when there are no items or the type differs, so it is freed
    // whether or not it was used.
    if (data != nullptr)
        XFree(data);
    return items;
}

// The types are listed in order of preference, so the first recognised one decides and unknown
// ones are passed over: a splash type followed by a dock type gives kDock, a splash type alone
// kOther.
WindowKind KindOf(Display* display, Window window) {
    const std::vector<unsigned long> types =
        Property(display, window, "_NET_WM_WINDOW_TYPE", XA_ATOM);
    if (types.empty())
        return WindowKind::kNormal;
    for (const unsigned long type : types) {
        if (type == Intern(display, "_NET_WM_WINDOW_TYPE_NORMAL") ||
            type == Intern(display, "_NET_WM_WINDOW_TYPE_DIALOG"))
            return WindowKind::kNormal;
        if (type == Intern(display, "_NET_WM_WINDOW_TYPE_DESKTOP"))
            return WindowKind::kDesktop;
        if (type == Intern(display, "_NET_WM_WINDOW_TYPE_DOCK"))
            return WindowKind::kDock;
    }
    return WindowKind::kOther;
}

bool IsMinimised(Display* display, Window window) {
    const Atom hidden = Intern(display, "_NET_WM_STATE_HIDDEN");
    for (const unsigned long state : Property(display, window, "_NET_WM_STATE", XA_ATOM)) {
        if (state == hidden)
            return true;
    }
    return false;
}

} // namespace

std::optional<WindowId> ActiveWindow(const Connection& connection) {
    Display* display = connection.Native();
    ErrorTrap trap(display);
    const std::vector<unsigned long> active =
        Property(display, DefaultRootWindow(display), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    // Failed() comes first because an empty list could also stem from a failed request; 0 is how
    // the root property says that no window is active.
    if (trap.Failed() || active.empty() || active.front() == 0)
        return std::nullopt;
    return static_cast<WindowId>(active.front());
}

std::optional<WindowFacts> DescribeWindow(const Connection& connection, WindowId window) {
    if (window == 0)
        return std::nullopt;
    Display* display = connection.Native();
    ErrorTrap trap(display);
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0 || trap.Failed())
        return std::nullopt;
    int x = 0;
    int y = 0;
    Window child = None;
    // The position in `attributes` is relative to the parent, which may be a window manager's
    // frame. Translating the window's own origin gives its place on the root.
    if (!XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child) ||
        trap.Failed())
        return std::nullopt;
    WindowFacts facts;
    facts.viewable = attributes.map_state == IsViewable;
    facts.minimised = IsMinimised(display, window);
    facts.kind = KindOf(display, window);
    // Right and bottom lie just past the last pixel, so right minus left is the width.
    facts.frame = WindowFrame{x, y, x + attributes.width, y + attributes.height};
    const std::vector<unsigned long> extents =
        Property(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    // A frame wider than a screen is no frame a window manager would give.
    constexpr unsigned long kLargestExtent = 4096;
    // Anything but four plausible values leaves the frame at the window's own area. The bound also
    // keeps the casts to int in range.
    if (extents.size() == 4 && extents[0] <= kLargestExtent && extents[1] <= kLargestExtent &&
        extents[2] <= kLargestExtent && extents[3] <= kLargestExtent) {
        facts.frame.left -= static_cast<int>(extents[0]);
        facts.frame.right += static_cast<int>(extents[1]);
        facts.frame.top -= static_cast<int>(extents[2]);
        facts.frame.bottom += static_cast<int>(extents[3]);
    }
    // Catches a window that vanished while its properties were read; the facts would otherwise mix
    // real values with defaults.
    if (trap.Failed())
        return std::nullopt;
    return facts;
}

std::optional<std::uint32_t> WindowProcess(const Connection& connection, WindowId window) {
    if (window == 0)
        return std::nullopt;
    Display* display = connection.Native();
    ErrorTrap trap(display);
    const std::vector<unsigned long> process =
        Property(display, window, "_NET_WM_PID", XA_CARDINAL);
    // A client that does not set _NET_WM_PID has no known process here.
    if (trap.Failed() || process.empty())
        return std::nullopt;
    return static_cast<std::uint32_t>(process.front());
}

std::string WindowTitle(const Connection& connection, WindowId window) {
    if (window == 0)
        return {};
    Display* display = connection.Native();
    ErrorTrap trap(display);
    // _NET_WM_NAME holds UTF-8 and is preferred; the older WM_NAME serves when it is missing or
    // empty. The bytes are returned as they are, without conversion.
    for (const char* name : {"_NET_WM_NAME", "WM_NAME"}) {
        Atom actualType = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        std::string title;
        // The length counts 32-bit units, so 1024 allows 4096 bytes. Any type is accepted because
        // the two properties use different text types; only 8-bit items count as text.
        if (XGetWindowProperty(display, window, Intern(display, name), 0, 1024, False,
                               AnyPropertyType, &actualType, &format, &count, &remaining,
                               &data) == Success &&
            format == 8 && data != nullptr)
            title.assign(reinterpret_cast<const char*>(data), count);
        if (data != nullptr)
            XFree(data);
        // After a failed request the second name is not tried.
        if (trap.Failed())
            return {};
        if (!title.empty())
            return title;
    }
    return {};
}

// Only asks: the window manager decides, and without one nothing happens. The caller learns no
// result.
void RequestActivation(const Connection& connection, WindowId window) {
    if (window == 0)
        return;
    Display* display = connection.Native();
    ErrorTrap trap(display);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = Intern(display, "_NET_ACTIVE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2; // from a pager: the window manager obeys
    event.xclient.data.l[1] = CurrentTime;
    // A message to the root with these masks reaches the window manager, which selects
    // substructure redirection there.
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}

} // namespace platform::x11
