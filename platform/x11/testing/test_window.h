#pragma once

#include <string>

#include "platform/x11/x11_connection.h"

namespace platform::x11 {

// A small top-level window made by a test, with the class `className` in
// its WM_CLASS; destroyed when the object goes.
// Names the window as the active one in the root's _NET_ACTIVE_WINDOW, as
// a window manager does; ClearActiveWindow names none (0).
void SetActiveWindow(const Connection& connection, WindowId window);
void ClearActiveWindow(const Connection& connection);

class TestWindow {
public:
    TestWindow(const Connection& connection, const std::string& className);
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;
    ~TestWindow();

    WindowId Id() const { return id_; }

    // What a window manager would set, for tests without one.
    // _NET_ACTIVE_WINDOW of the root names this window.
    void MakeActive() const;
    void SetFrameExtents(int left, int right, int top, int bottom) const;
    // _NET_WM_STATE with or without _NET_WM_STATE_HIDDEN.
    void SetMinimised(bool minimised) const;
    // _NET_WM_WINDOW_TYPE of the atom `type` ("_NET_WM_WINDOW_TYPE_DOCK").
    void SetType(const char* type) const;
    void MoveResize(int x, int y, int width, int height) const;

private:
    const Connection& connection_;
    WindowId id_;
};

} // namespace platform::x11
