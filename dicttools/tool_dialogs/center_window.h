#pragma once

#include <optional>

#include "platform/ui/geometry.h"

namespace svl {
class Window;
}

// Where a window of `window` size stands centred on its parent (the
// parent's place on the screen), or on the screen without one. A position
// never lies above or left of the screen's corner, nor so far right or
// down that the window passes the screen's edge (a window larger than the
// screen stands at its corner).
svl::Point CenteredPosition(svl::Size window, const std::optional<svl::Rectangle>& parent,
                            svl::Size screen);

// Moves `window` there; `parent` null centres it on the screen.
void CenterWindow(svl::Window& window, const svl::Window* parent);
