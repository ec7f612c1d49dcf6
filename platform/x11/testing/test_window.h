#pragma once

#include <string>

#include "platform/x11/x11_connection.h"

namespace platform::x11 {

// A small top-level window made by a test, with the class `className` in
// its WM_CLASS; destroyed when the object goes.
class TestWindow {
public:
    TestWindow(const Connection& connection, const std::string& className);
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;
    ~TestWindow();

    WindowId Id() const { return id_; }

private:
    const Connection& connection_;
    WindowId id_;
};

} // namespace platform::x11
