/*
 * Applies or lifts the minimum sizes of all live document windows according to one shared flag.
 */
#include "workbench/shell/min_max_info_hook.h"

#include "workbench/shell/mdi_child_base.h"

namespace {

bool minimum_size_flag = true;

} // namespace

void SetMinimumSizeFlag(bool on) {
    // Stored before the loop, because MinMaxInfoHook reads the flag and would skip every window if
    // it were still false.
    minimum_size_flag = on;
    for (MdiChildBase* window : LiveDocWindows()) {
        if (on) {
            MinMaxInfoHook(*window);
        } else {
            window->SetMinOutputSizePixel({1, 1});
        }
    }
}

bool GetMinimumSizeFlag() {
    return minimum_size_flag;
}

void MinMaxInfoHook(MdiChildBase& window) {
    if (minimum_size_flag && IsLiveDocWindow(&window))
        window.SetMinOutputSizePixel(window.GetMinimumSize());
}
