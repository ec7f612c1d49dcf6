#pragma once

#include <string>

namespace platform::x11 {

// An Xvfb server of the test's own on a display number that the server
// picks free itself (-displayfd), ended when the object goes. Started() is
// false when Xvfb is not installed or did not come up within ten seconds.
class XvfbServer {
public:
    XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;
    ~XvfbServer();

    bool Started() const { return !displayName_.empty(); }
    // ":N", the value for DISPLAY.
    const std::string& DisplayName() const { return displayName_; }

private:
    int processId_ = -1;
    std::string displayName_;
};

// The main of a GoogleTest program whose tests need an X server: starts an
// XvfbServer and sets DISPLAY to it for the tests; when it cannot start,
// says so and answers 77, which ctest reports as skipped (never passed).
int RunTestsUnderXvfb(int argc, char** argv);

} // namespace platform::x11
