/*
 * Switches the application's menu bar and accelerators as a tool window opens, comes to the front,
 * leaves it and closes, and computes window sizes. Each use of the application first checks that
 * GetApplicationBase() returned one.
 */
#include "workbench/shell/tool_window.h"

#include <algorithm>

#include "workbench/shell/application_base.h"

namespace {

void SelectAccelerators(int kind) {
    if (ApplicationBase* application = GetApplicationBase())
        application->SetAccelerators(kind);
}

} // namespace

// The output size is recorded here, before any later resizing, for OpeningSize to fall back on.
ToolWindow::ToolWindow(svl::WorkWindow* frame, svl::ResId id)
    : MdiChildBase(frame, id), designed_(GetOutputSizePixel()) {
    SelectAccelerators(kRemoveAccelerators);
}

svl::Size ToolWindow::OpeningSize(svl::Size stored, svl::Size needed) const {
    // One missing dimension rejects the stored size. With 300x0 stored, 200x100 designed and
    // 250x80 needed, the result is 250x100.
    if (stored.width >= 1 && stored.height >= 1)
        return stored;
    return {std::max(designed_.width, needed.width), std::max(designed_.height, needed.height)};
}

ToolWindow::~ToolWindow() {
    ApplicationBase* application = GetApplicationBase();
    if (application == nullptr)
        return;
    application->SetAccelerators(kRemoveAccelerators);
    const std::vector<MdiChildBase*> live = LiveDocWindows();
    // This window may still be listed while it is being destroyed, so a list holding it alone also
    // means that no other remains.
    if (live.empty() || (live.size() == 1 && live[0] == this)) {
        application->SetAccelerators(kNoAccelerators);
        application->SetMenuBar(kEmptyWorkspaceMenuBar);
    }
}

void ToolWindow::Activate() {
    MdiChildBase::Activate();
    SelectAccelerators(kRemoveAccelerators);
    ApplicationBase* application = GetApplicationBase();
    if (application != nullptr && IsActiveMdiChild())
        application->SetMenuBar(kToolWindowMenuBar);
}

void ToolWindow::Deactivate() {
    SelectAccelerators(kRemoveAccelerators);
}

void ToolWindow::UpdateMenus() {
    if (ApplicationBase* application = GetApplicationBase()) {
        application->EnableSaveItems(false);
        application->EnablePrint(false);
    }
}

std::unique_ptr<OptionSet> ToolWindow::GetOptions() const {
    return std::make_unique<OptionSet>(OptionSet::kApplicationKind);
}

svl::Size ToolWindow::WithFrame(svl::Size output) const {
    const svl::Size outer = GetSizePixel();
    const svl::Size inner = GetOutputSizePixel();
    // With an outer width of 210 and an inner width of 200, an output width of 300 becomes 310.
    output.width += outer.width - inner.width;
    output.height += outer.height - inner.height;
    return output;
}
