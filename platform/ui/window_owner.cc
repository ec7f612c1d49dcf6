/*
 * Picks the owner widget: a given parent's widget, even if that is null, and the application
 * window only when no parent is given.
 */
#include "platform/ui/window_owner.h"

#include "platform/ui/application.h"
#include "platform/ui/window.h"

namespace svl {

QWidget* OwnerWidget(Window* parent) {
    if (parent != nullptr)
        return parent->GetWidget();
    const Application* application = GetpApp();
    if (application == nullptr || application->GetAppWindow() == nullptr)
        return nullptr;
    return application->GetAppWindow()->GetWidget();
}

} // namespace svl
