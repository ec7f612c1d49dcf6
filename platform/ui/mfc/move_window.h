#pragma once

namespace mfc {

class CWnd;

// Places the window at (x, y) in its parent with the given size, in pixels.
void MoveWindow(CWnd& window, int x, int y, int width, int height);

// The window's place and size in pixels (in its parent, or on the screen
// for a window of its own).
void GetWindowRect(const CWnd& window, int& x, int& y, int& width, int& height);

} // namespace mfc
