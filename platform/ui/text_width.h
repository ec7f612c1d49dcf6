#pragma once

#include <cstdint>

#include "platform/ui/font.h"
#include "platform/ui/ui_string.h"

namespace svl {

// The width in pixels of `text` drawn in `font` on the screen (in the test
// driver's fixed metrics while they are on), without a window to draw in.
std::int32_t GetFontTextWidth(const Font& font, const String& text);

} // namespace svl
