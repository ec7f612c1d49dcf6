/*
 * Sizes the start-up window to its bitmap, unless that is empty.
 */
#include "workbench/shell/splash_window.h"

SplashWindow::SplashWindow() : svl::WorkWindow(nullptr, kSplashWindowId), bitmap_(kSplashBitmapId) {
    if (!bitmap_.IsEmpty())
        SetOutputSizePixel(bitmap_.GetSizePixel());
    SetPicture(bitmap_);
}
