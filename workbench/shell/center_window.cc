/*
 * Halves the space left over on each axis: 1920 less 800 gives 560, while a window larger than the
 * screen starts at 0.
 */
#include "workbench/shell/center_window.h"

#include <algorithm>

#include "platform/ui/application.h"
#include "platform/ui/window.h"

void CenterWindowOnScreen(svl::Window& window) {
    const svl::Size screen = svl::GetFullScreenSize();
    const svl::Size size = window.GetSizePixel();
    window.SetPosPixel({std::max(0, (screen.width - size.width) / 2),
                        std::max(0, (screen.height - size.height) / 2)});
}
