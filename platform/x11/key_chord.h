#pragma once

#include "platform/x11/x11_connection.h"

namespace platform::x11 {

// Presses and releases Control with the letter ('a', 'c', 'v') through the
// XTEST extension (libxtst-dev), as the keyboard does: the window that has
// the input focus receives it. False when the server lacks XTEST or the
// keyboard has no such key.
bool SendControlChord(const Connection& connection, char letter);

// Gives the input focus to the window, for tests without a window manager.
void SetInputFocus(const Connection& connection, WindowId window);

} // namespace platform::x11
