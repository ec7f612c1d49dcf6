#pragma once

#include <cstdint>

#include "platform/ui/controls.h"

// A control that shows one Bitmap resource at its origin, as big as the
// bitmap (the About box's picture).
class BitmapView : public svl::FixedBitmap {
public:
    BitmapView(svl::Window* parent, svl::ResId id, std::uint16_t bitmap);
};
