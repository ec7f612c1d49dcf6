/*
 * Gives tests a real X window and plays the window manager's part by writing the properties one
 * would set. Each change ends in an XSync, so the server has handled it before the call returns
 * and a reader on another connection sees it. A TestWindow keeps only a reference to its
 * connection, which must therefore outlive it.
 */
#include "platform/x11/testing/test_window.h"

#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform::x11 {
namespace {

// Xlib takes items of format 32 as an array of long even where long has 64 bits, hence the element
// type. An empty list replaces the old value with a property of no items, which is how
// SetMinimised(false) takes the hidden state away.
void SetLongs(Display* display, Window window, const char* name, Atom type,
              const std::vector<long>& values) {
    XChangeProperty(display, window, XInternAtom(display, name, False), type, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(values.data()),
                    static_cast<int>(values.size()));
    XSync(display, False);
}

} // namespace

void SetActiveWindow(const Connection& connection, WindowId window) {
    Display* display = connection.Native();
    SetLongs(display, DefaultRootWindow(display), "_NET_ACTIVE_WINDOW", XA_WINDOW,
             {static_cast<long>(window)});
}

void ClearActiveWindow(const Connection& connection) {
    // The property stays in place with the single value 0, which ActiveWindow reads as no active
    // window.
    SetActiveWindow(connection, 0);
}

TestWindow::TestWindow(const Connection& connection, const std::string& className)
    : connection_(connection) {
    Display* display = connection_.Native();
    id_ = static_cast<WindowId>(
        XCreateSimpleWindow(display, DefaultRootWindow(display), 10, 10, 200, 100, 0, 0, 0));
    // XClassHint wants writable char pointers, so both names are copied into strings that live
    // past the XSetClassHint call. WM_CLASS then holds "test" as instance and `className` as
    // class.
    std::string instance = "test";
    std::string windowClass = className;
    XClassHint hint{instance.data(), windowClass.data()};
    XSetClassHint(display, id_, &hint);
    XMapWindow(display, id_);
    XSync(display, False);
}

TestWindow::~TestWindow() {
    XDestroyWindow(connection_.Native(), id_);
    XSync(connection_.Native(), False);
}

} // namespace platform::x11

namespace platform::x11 {

void TestWindow::MakeActive() const {
    SetActiveWindow(connection_, id_);
}

void TestWindow::SetFrameExtents(int left, int right, int top, int bottom) const {
    // The order left, right, top, bottom is the one _NET_FRAME_EXTENTS prescribes and
    // DescribeWindow reads.
    SetLongs(connection_.Native(), id_, "_NET_FRAME_EXTENTS", XA_CARDINAL,
             {left, right, top, bottom});
}

void TestWindow::SetMinimised(bool minimised) const {
    Display* display = connection_.Native();
    std::vector<long> states;
    if (minimised)
        states.push_back(static_cast<long>(XInternAtom(display, "_NET_WM_STATE_HIDDEN", False)));
    SetLongs(display, id_, "_NET_WM_STATE", XA_ATOM, states);
}

void TestWindow::SetType(const char* type) const {
    Display* display = connection_.Native();
    SetLongs(display, id_, "_NET_WM_WINDOW_TYPE", XA_ATOM,
             {static_cast<long>(XInternAtom(display, type, False))});
}

void TestWindow::MoveResize(int x, int y, int width, int height) const {
    XMoveResizeWindow(connection_.Native(), id_, x, y, static_cast<unsigned>(width),
                      static_cast<unsigned>(height));
    XSync(connection_.Native(), False);
}

} // namespace platform::x11
