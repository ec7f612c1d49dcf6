#pragma once

#include <optional>

#include "platform/ui/geometry.h"

namespace mfc {
class CWnd;
}

// Where the add-in puts its dialogs: centred over the owner window when the
// part of the owner on the desktop is as wide and as high as the dialog
// (the desktop's own width or height counting when the two do not
// overlap), else centred over the desktop; never left of or above 0.
svl::Point DialogPosition(const std::optional<svl::Rectangle>& owner, const svl::Rectangle& desktop,
                          const svl::Size& dialog);

// Places `dialog` so over the primary screen: the add-in's dialogs have no
// owner window on this system.
void PlaceDialog(mfc::CWnd& dialog);
