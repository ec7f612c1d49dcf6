#pragma once

#include <cstdint>

namespace svl {
class Window;
}

void SetWindowSizePixel(svl::Window& window, std::int32_t width, std::int32_t height);
// A vertical bar's width, or a horizontal bar's height, becomes the
// application's line height.
void FitVerticalScrollBar(svl::Window& bar);
void FitHorizontalScrollBar(svl::Window& bar);
