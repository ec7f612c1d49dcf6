#pragma once

#include "platform/resource_file/res_id.h"

// Resizing the face's windows as a user does by dragging their frame.
namespace mfc::testing {

// Resizes the window of `id` to the size in pixels, as far as the window
// allows; its handlers have run when it returns. False when there is none.
bool ResizeWindow(svl::ResId id, int width, int height);
// The window's size in pixels; false when there is none.
bool WindowSize(svl::ResId id, int& width, int& height);

} // namespace mfc::testing
