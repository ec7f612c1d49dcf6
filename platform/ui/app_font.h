#pragma once

#include <cstdint>

#include "platform/ui/ui_string.h"

namespace svl {

// The application's font as the toolkit has it: its face name and its
// height in points.
struct AppFont {
    String face;
    std::int32_t height = 0;
};

// REQUIRES: the toolkit's application object exists (svl::Application).
AppFont GetAppFont();

} // namespace svl
