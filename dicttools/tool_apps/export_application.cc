/*
 * Runs a one-dialog program that writes a dictionary out as a LIF file. Main starts the file
 * areas, builds the dialog and stays in the event loop. Each press of the run button gathers the
 * fields into a fresh request, which PrepareLifExport turns into an exporter or refuses; only an
 * exporter goes on to RunToolJob.
 */
#include "dicttools/tool_apps/export_application.h"

#include <utility>

#include "core/dyn_string.h"
#include "dicttools/lif_export_request.h"
#include "dicttools/tool_apps/lif_tool_job.h"
#include "dicttools/tool_apps/tool_start.h"
#include "dicttools/tool_dialogs/tool_resources.h"
#include "platform/ui/application.h"
#include "platform/ui/toolkit_language.h"

ExportApplication::ExportApplication(std::string programDirectory)
    : program_directory_(std::move(programDirectory)) {}

int ExportApplication::Main() {
    StartTool(program_directory_, false);
    svl::Application application;
    // The tool speaks Spanish, and so do the toolkit's boxes and file
    // dialogs.
    svl::SetToolkitLanguage("es");
    // The dialog must live as long as the loop runs, and goes before the application, being
    // declared after it.
    const std::unique_ptr<ExportDialog> dialog = CreateDialog();
    return application.Execute();
}

std::unique_ptr<ExportDialog> ExportApplication::CreateDialog() {
    auto dialog = std::make_unique<ExportDialog>(
        nullptr, svl::ResId{svl::ResType::kModelessDialog, kToolDialogResource});
    ExportDialog* shown = dialog.get();
    dialog->SetRunHdl([shown](void*) -> long {
        RunExport(*shown);
        return 0;
    });
    return dialog;
}

void ExportApplication::RunExport(ExportDialog& dialog) {
    LifExportRequest request;
    request.dictionaryPath = FieldText(dialog.GetDictionaryPath());
    request.lifPath = FieldText(dialog.GetLifPath());
    request.reportPath = FieldText(dialog.GetReportPath());
    request.report = dialog.IsReportWanted();
    std::unique_ptr<LifExporter> exporter = PrepareLifExport(request);
    // Without an exporter the press ends here: no job starts, and the dialog stays open for
    // another try.
    if (exporter == nullptr) {
        return;
    }
    RunToolJob(dialog, std::make_unique<LifToolJob<LifExporter>>(
                           std::move(exporter), [](LifExporter& run) { run.Run(); }));
}
