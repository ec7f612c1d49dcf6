/*
 * Works out where a dialog goes and moves it there. DialogPosition is plain arithmetic on
 * rectangles; PlaceDialog feeds it the real window and screen sizes.
 */
#include "office/lvwp32/dialog_placement.h"

#include <algorithm>

#include "platform/ui/application.h"
#include "platform/ui/mfc/move_window.h"

namespace {

// An area 800 wide at x 100 puts a dialog 300 wide at 100 + 250 = 350. A dialog larger than the
// area gets a negative offset.
svl::Point CentredOver(const svl::Rectangle& area, const svl::Size& dialog) {
    return {area.position.x + (area.size.width - dialog.width) / 2,
            area.position.y + (area.size.height - dialog.height) / 2};
}

} // namespace

svl::Point DialogPosition(const std::optional<svl::Rectangle>& owner, const svl::Rectangle& desktop,
                          const svl::Size& dialog) {
    svl::Point place = CentredOver(desktop, dialog);
    if (owner.has_value()) {
        // Clips the owner to the desktop. With a desktop 1000 wide and an owner 400 wide at x 900,
        // 100 remain, too few for a dialog 300 wide, which then goes to x 350 on the desktop.
        const int left = std::max(owner->position.x, desktop.position.x);
        const int top = std::max(owner->position.y, desktop.position.y);
        const int right = std::min(owner->position.x + owner->size.width,
                                   desktop.position.x + desktop.size.width);
        const int bottom = std::min(owner->position.y + owner->size.height,
                                    desktop.position.y + desktop.size.height);
        const bool overlap = right > left && bottom > top;
        const int width = overlap ? right - left : desktop.size.width;
        const int height = overlap ? bottom - top : desktop.size.height;
        if (width >= dialog.width && height >= dialog.height) {
            place = CentredOver(*owner, dialog);
        }
    }
    return {std::max(place.x, 0), std::max(place.y, 0)};
}

void PlaceDialog(mfc::CWnd& dialog) {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    mfc::GetWindowRect(dialog, x, y, width, height);
    const svl::Rectangle desktop{{0, 0}, svl::GetFullScreenSize()};
    const svl::Point place = DialogPosition(std::nullopt, desktop, {width, height});
    mfc::MoveWindow(dialog, place.x, place.y, width, height);
}
