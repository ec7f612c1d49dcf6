#pragma once

#include "platform/ui/bitmap.h"
#include "platform/ui/window.h"

constexpr svl::ResId kSplashWindowId{svl::ResType::kWorkWindow, 256};
constexpr svl::ResId kSplashBitmapId{svl::ResType::kBitmap, 257};

// The window shown while the workbench starts: its picture, at its size.
class SplashWindow : public svl::WorkWindow {
public:
    SplashWindow();

private:
    svl::Bitmap bitmap_;
};
