/*
 * Drops one pointer from the open-window list without deleting the window.
 */
#include "workbench/editing/lookup_window_list.h"

#include <iterator>

void LookupWindowList::RemoveAt(std::uint32_t index) {
    if (index < windows_.size()) {
        windows_.erase(std::next(windows_.begin(), index));
    }
}
