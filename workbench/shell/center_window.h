#pragma once

namespace svl {
class Window;
}

// Moves the window to the middle of the screen, never above or left of
// the screen's corner.
void CenterWindowOnScreen(svl::Window& window);
