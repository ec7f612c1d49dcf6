#pragma once

#include <cstdint>

#include "platform/ui/window.h"

namespace svl {

// A bar across the top of a frame window (a WorkWindow), below its menu
// bar and above its document windows, `height` pixels high; controls made
// in it stand where their resources or SetPosPixel put them.
class FrameBar : public Window {
public:
    FrameBar(WorkWindow& frame, ResId id, std::int32_t height);
};

} // namespace svl
