/*
 * Turns X protocol errors into a flag by swapping Xlib's error handler. A per-thread pointer leads
 * to the innermost live trap's flag, so traps nest and must end in reverse order.
 */
#include "platform/x11/error_trap.h"

namespace platform::x11 {
namespace {

thread_local bool* current_flag = nullptr;

int RecordError(Display*, XErrorEvent*) {
    if (current_flag != nullptr)
        *current_flag = true;
    return 0;
}

} // namespace

ErrorTrap::ErrorTrap(Display* display)
    : display_(display), previous_(XSetErrorHandler(RecordError)), outer_(current_flag) {
    // Errors of earlier requests arrive while the pointer still names the outer trap, so this one
    // is not charged with them.
    XSync(display_, False);
    current_flag = &failed_;
}

ErrorTrap::~ErrorTrap() {
    XSync(display_, False);
    current_flag = outer_;
    XSetErrorHandler(previous_);
}

bool ErrorTrap::Failed() const {
    XSync(display_, False);
    return failed_;
}

} // namespace platform::x11
