/*
 * Runs the options dialog modally from its translate page, with the workbench's session or, under
 * another kind of application, a null one; its answer is ignored.
 */
#include "workbench/app/main_window.h"
#include "workbench/app/workbench_application.h"
#include "workbench/shell/center_window.h"
#include "workbench/shell/options_dialog.h"

void MainWindow::ShowOptionsDialog() {
    const auto* application = dynamic_cast<WorkbenchApplication*>(svl::GetpApp());
    OptionsDialog dialog(this, application != nullptr ? application->GetSession() : nullptr,
                         OptionsDialog::kTranslatePage);
    CenterWindowOnScreen(dialog);
    dialog.Execute();
}
