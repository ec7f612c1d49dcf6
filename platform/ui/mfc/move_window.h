#pragma once

namespace mfc {

class CWnd;

// Places the window at (x, y) in its parent with the given size, in pixels.
void MoveWindow(CWnd& window, int x, int y, int width, int height);

// The window's place and size in pixels (in its parent, or on the screen
// for a window of its own); 0 for all four when it has none.
void GetWindowRect(const CWnd& window, int& x, int& y, int& width, int& height);
// The window's size alone; of a dialog, the size of its client area.
void GetWindowSize(const CWnd& window, int& width, int& height);

} // namespace mfc
