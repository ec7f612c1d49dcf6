#pragma once

#include <memory>
#include <string>

#include "dicttools/tool_dialogs/export_dialog.h"

// The export program lexexp: one dialog that exports a dictionary as a LIF
// file.
class ExportApplication {
public:
    // `programDirectory`: the directory of the program file, the home of
    // the file areas.
    explicit ExportApplication(std::string programDirectory);

    // Starts the file areas with the program directory as home (StartTool;
    // no file is deleted), shows the export dialog and runs the event loop
    // until "~Cerrar". Answers the loop's exit code.
    int Main();

    // The export dialog, shown, its "~Exportar" running RunExport. An
    // application object must exist.
    static std::unique_ptr<ExportDialog> CreateDialog();
    // "~Exportar": the dialog's fields checked (PrepareLifExport), then one
    // LifExporter run through the run wrapper. An existing LIF file is
    // replaced without a question.
    static void RunExport(ExportDialog& dialog);

private:
    std::string program_directory_;
};
