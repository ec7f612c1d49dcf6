/*
 * Sets window sizes in pixels and gives scroll bars the application's line height as their
 * thickness, leaving their length as it was.
 */
#include "workbench/shell/window_sizes.h"

#include "platform/ui/window.h"
#include "workbench/shell/application_base.h"

namespace {

// Gives 0 while there is no application object, which makes a fitted bar zero pixels thick.
std::int32_t LineHeight() {
    const ApplicationBase* application = GetApplicationBase();
    return application == nullptr ? 0 : application->GetLineHeight();
}

} // namespace

void SetWindowSizePixel(svl::Window& window, std::int32_t width, std::int32_t height) {
    window.SetSizePixel({width, height});
}

void FitVerticalScrollBar(svl::Window& bar) {
    bar.SetSizePixel({LineHeight(), bar.GetSizePixel().height});
}

void FitHorizontalScrollBar(svl::Window& bar) {
    bar.SetSizePixel({bar.GetSizePixel().width, LineHeight()});
}
