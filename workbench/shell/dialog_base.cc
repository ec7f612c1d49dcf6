/*
 * Ties the application's dialog count to the constructor and destructor, each skipping it when
 * there is no application, and passes on only the keys that IsDroppedCtrlKey lets through.
 */
#include "workbench/shell/dialog_base.h"

#include "workbench/shell/application_base.h"
#include "workbench/shell/key_filter.h"

DialogBase::DialogBase(svl::Window* parent, svl::ResId id) : svl::ModalDialog(parent, id) {
    if (ApplicationBase* application = GetApplicationBase())
        application->IncrementDialogCount();
}

DialogBase::~DialogBase() {
    if (ApplicationBase* application = GetApplicationBase())
        application->DecrementDialogCount();
}

void DialogBase::KeyInput(const svl::KeyEvent& event) {
    if (!IsDroppedCtrlKey(event))
        svl::ModalDialog::KeyInput(event);
}
