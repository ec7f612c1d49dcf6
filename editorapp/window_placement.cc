/*
 * Decides where a stored window opens by checking its size first and then its position.
 * ReachablePlacement fits the size to the primary screen, then asks TopEdgeReachable about each
 * screen in turn. The first screen that shows enough of the top edge keeps the stored position;
 * when none does, Clamp moves the window onto the primary screen.
 */
#include "editorapp/window_placement.h"

#include <algorithm>

namespace {

// How much of a window's top edge must lie on a screen for the user to
// take it by its title bar.
constexpr int kGrip = 32;

int Clamp(int value, int low, int high) {
    return std::max(low, std::min(value, high));
}

bool TopEdgeReachable(svl::Point position, svl::Size size, const svl::Rectangle& screen) {
    const int left = std::max(position.x, screen.position.x);
    const int right = std::min(position.x + size.width, screen.position.x + screen.size.width);
    const bool top_inside = position.y >= screen.position.y &&
                            position.y <= screen.position.y + screen.size.height - kGrip;
    // A window narrower than kGrip must show its whole width: one 20 wide needs 20, not 32.
    return top_inside && right - left >= std::min(kGrip, size.width);
}

} // namespace

svl::Rectangle ReachablePlacement(svl::Point position, svl::Size size, svl::Size minimum,
                                  const std::vector<svl::Rectangle>& screens) {
    if (screens.empty())
        return {position, size};
    const svl::Rectangle& primary = screens.front();
    // The minimum is applied last, so it wins over a smaller primary screen.
    size.width = std::max(minimum.width, std::min(size.width, primary.size.width));
    size.height = std::max(minimum.height, std::min(size.height, primary.size.height));
    for (const svl::Rectangle& screen : screens)
        if (TopEdgeReachable(position, size, screen))
            return {position, size};
    // With a primary screen at 0, 1920 wide, and a window 800 wide, x 5000 becomes 1120. A window
    // wider than the screen starts at its left edge.
    position.x = Clamp(position.x, primary.position.x,
                       primary.position.x + std::max(0, primary.size.width - size.width));
    position.y = Clamp(position.y, primary.position.y,
                       primary.position.y + std::max(0, primary.size.height - size.height));
    return {position, size};
}
