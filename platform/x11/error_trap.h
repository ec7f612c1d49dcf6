#pragma once

#include <X11/Xlib.h>

namespace platform::x11 {

// While it lives, X protocol errors on this thread are recorded instead of
// ending the program (Xlib's default handler exits); the handler before it
// is put back when it goes. Failed() waits for the server's answers to the
// requests sent so far and tells whether any of them failed. Used inside
// this folder only.
class ErrorTrap {
public:
    explicit ErrorTrap(Display* display);
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;
    ~ErrorTrap();

    bool Failed() const;

private:
    Display* display_;
    XErrorHandler previous_;
    bool* outer_;
    bool failed_ = false;
};

} // namespace platform::x11
