#pragma once

#include <vector>

#include "platform/ui/geometry.h"

// Where a window stored in the settings opens, so that it is never out of
// the user's reach whatever the file says: its size at least `minimum`
// and at most the primary screen's area (`screens`, primary first); its
// position kept when enough of its top edge lies on a screen to take it
// by the title bar, else moved onto the primary screen. Without a screen
// the stored values stand.
svl::Rectangle ReachablePlacement(svl::Point position, svl::Size size, svl::Size minimum,
                                  const std::vector<svl::Rectangle>& screens);
