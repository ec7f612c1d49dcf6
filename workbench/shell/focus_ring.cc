/*
 * Moves the focus round a list of windows, skipping hidden ones; the public methods find the
 * focused index and leave the walk to Step.
 */
#include "workbench/shell/focus_ring.h"

#include <algorithm>

int FocusRing::Focused() const {
    for (std::size_t index = 0; index < windows_.size(); ++index) {
        if (metrics_.HasFocus(windows_[index]))
            return static_cast<int>(index);
    }
    return -1;
}

void FocusRing::Step(int start, int direction) {
    const int count = static_cast<int>(windows_.size());
    int at = start;
    for (int steps = 0; steps < count; ++steps) {
        // Adding count keeps the index from going negative: with 3 windows, back from 0 gives (0 -
        // 1 + 3) % 3 = 2. The last step tests start itself.
        at = (at + direction + count) % count;
        if (metrics_.IsVisible(windows_[at])) {
            metrics_.GrabFocus(windows_[at]);
            return;
        }
    }
    metrics_.GrabFocus(windows_[start]);
}

void FocusRing::FocusNext() {
    if (!windows_.empty())
        Step(std::max(Focused(), 0), 1);
}

void FocusRing::FocusPrev() {
    if (!windows_.empty())
        Step(std::max(Focused(), 0), -1);
}

void FocusRing::EnsureVisibleFocus() {
    const int focused = windows_.empty() ? -1 : Focused();
    if (focused >= 0 && !metrics_.IsVisible(windows_[focused]))
        Step(focused, 1);
}
