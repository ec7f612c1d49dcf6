/*
 * Runs a one-dialog program that reads a LIF file into a new dictionary. Main starts the file
 * areas, builds the dialog and stays in the event loop. Each press of the run button gathers the
 * fields into a request for PrepareLifImport, which gets a callback for the replace question. If
 * it gives back an importer, RunToolJob runs it; otherwise nothing is imported.
 */
#include "dicttools/tool_apps/import_application.h"

#include <utility>

#include "core/dyn_string.h"
#include "dicttools/lif_import_request.h"
#include "dicttools/lif_tool_texts.h"
#include "dicttools/tool_apps/lif_tool_job.h"
#include "dicttools/tool_apps/tool_start.h"
#include "dicttools/tool_dialogs/tool_resources.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"
#include "platform/ui/toolkit_language.h"

ImportApplication::ImportApplication(std::string programDirectory)
    : program_directory_(std::move(programDirectory)) {}

int ImportApplication::Main() {
    StartTool(program_directory_, true);
    svl::Application application;
    // The tool speaks Spanish, and so do the toolkit's boxes and file
    // dialogs.
    svl::SetToolkitLanguage("es");
    const std::unique_ptr<ImportDialog> dialog = CreateDialog();
    return application.Execute();
}

std::unique_ptr<ImportDialog> ImportApplication::CreateDialog() {
    auto dialog = std::make_unique<ImportDialog>(
        nullptr, svl::ResId{svl::ResType::kModelessDialog, kToolDialogResource});
    ImportDialog* shown = dialog.get();
    dialog->SetRunHdl([shown](void*) -> long {
        RunImport(*shown);
        return 0;
    });
    return dialog;
}

void ImportApplication::RunImport(ImportDialog& dialog) {
    LifImportRequest request;
    request.dictionaryPath = FieldText(dialog.GetDictionaryPath());
    request.lifPath = FieldText(dialog.GetLifPath());
    request.reportPath = FieldText(dialog.GetReportPath());
    request.description = FieldText(dialog.GetDescription());
    request.report = dialog.IsReportWanted();
    // The callback may capture the dialog by reference, since the box it opens has that dialog as
    // parent and the dialog outlives this call.
    std::unique_ptr<LifImporter> importer = PrepareLifImport(request, [&dialog] {
        svl::QueryBox question(&dialog, svl::kWbYesNo | svl::kWbDefNo, kImportTextReplaceQuestion);
        question.SetTitle(kImportTextWarningTitle);
        // "No" is the default button, and an answer other than "Yes" counts as a refusal, so a
        // stray Enter does not replace a dictionary.
        return question.Execute() == svl::kRetYes;
    });
    if (importer == nullptr) {
        return;
    }
    // Read now and captured by value, so the job uses the box's state at the time of the press.
    const bool filter = dialog.IsFilterHeadwords();
    RunToolJob(dialog, std::make_unique<LifToolJob<LifImporter>>(
                           std::move(importer), [filter](LifImporter& run) { run.Run(filter); }));
}
