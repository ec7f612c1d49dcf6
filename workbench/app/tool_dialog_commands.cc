// The main window's dialogs that only collect choices: the multiple-file
// dialog and the phrase assistant.

#include "workbench/app/main_window.h"
#include "workbench/app/workbench_application.h"
#include "workbench/editing/phrase_assistant.h"
#include "workbench/shell/center_window.h"
#include "workbench/workspace/multi_file_dialog.h"

void MainWindow::ShowMultiFileDialog() {
    const auto* application = dynamic_cast<WorkbenchApplication*>(svl::GetpApp());
    MultiFileDialog dialog(this, application != nullptr ? application->GetSession() : nullptr);
    CenterWindowOnScreen(dialog);
    dialog.Execute();
}

void MainWindow::ShowPhraseAssistant() {
    PhraseAssistant dialog(this, {svl::ResType::kModalDialog, PhraseAssistant::kResource});
    dialog.Execute();
}
