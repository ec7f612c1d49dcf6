/*
 * Sends fake Control chords through XTEST and moves the input focus. Both run under an ErrorTrap,
 * so a request the server refuses does not end the program.
 */
#include "platform/x11/key_chord.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "platform/x11/error_trap.h"

namespace platform::x11 {

bool SendControlChord(const Connection& connection, char letter) {
    Display* display = connection.Native();
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor))
        return false;
    const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
    // The cast works because keysyms of Latin-1 characters equal their codes: 'c' and XK_c are
    // both 0x63.
    const KeyCode key = XKeysymToKeycode(display, static_cast<KeySym>(letter));
    if (control == 0 || key == 0)
        return false;
    ErrorTrap trap(display);
    XTestFakeKeyEvent(display, control, True, CurrentTime);
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    // Control goes up last, so it covers the letter's whole press and is not left held down.
    XTestFakeKeyEvent(display, control, False, CurrentTime);
    XFlush(display);
    return !trap.Failed();
}

void SetInputFocus(const Connection& connection, WindowId window) {
    Display* display = connection.Native();
    ErrorTrap trap(display);
    // The server refuses focus for a window that is not viewable; the trap swallows that error and
    // the caller is not told.
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
}

} // namespace platform::x11
