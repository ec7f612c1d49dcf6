#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/ui_string.h"

namespace svl {

// The font faces the screen offers, in the system's order, each family
// once by its name alone (without the foundry that makes it).
std::vector<String> GetDeviceFontNames();
// Whether the face scales to any size; a face that does not has the sizes
// GetDeviceFontSizes lists, in points.
bool IsScalableFont(const String& name);
std::vector<std::int32_t> GetDeviceFontSizes(const String& name);
// The screen's pixels in one inch.
std::int32_t GetScreenPixelsPerInch();

} // namespace svl
