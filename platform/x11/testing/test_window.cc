#include "platform/x11/testing/test_window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform::x11 {

TestWindow::TestWindow(const Connection& connection, const std::string& className)
    : connection_(connection) {
    Display* display = connection_.Native();
    id_ = static_cast<WindowId>(
        XCreateSimpleWindow(display, DefaultRootWindow(display), 10, 10, 200, 100, 0, 0, 0));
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
