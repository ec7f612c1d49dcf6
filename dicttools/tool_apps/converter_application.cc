/*
 * Runs a one-dialog program that turns a source dictionary into a LIF file. Main reads the code
 * page once, builds the dialog and enters the event loop. Each press of the run button calls
 * RunConversion, which copies the dialog's fields into a new converter and hands it to RunToolJob.
 * The page travels by value in the button's handler, so a setting changed meanwhile counts only
 * from the next start.
 */
#include "dicttools/tool_apps/converter_application.h"

#include <utility>

#include "core/dyn_string.h"
#include "dicttools/foreign_dict_converter.h"
#include "dicttools/tool_apps/lif_tool_job.h"
#include "dicttools/tool_apps/tool_start.h"
#include "dicttools/tool_dialogs/tool_resources.h"
#include "engine/registry/oem_code_page_setting.h"
#include "platform/ui/application.h"
#include "platform/ui/toolkit_language.h"

ConverterApplication::ConverterApplication(std::string programDirectory)
    : program_directory_(std::move(programDirectory)) {}

int ConverterApplication::Main() {
    StartTool(program_directory_, false);
    const OemCodePage page = ReadOemCodePageSetting(CDynString(program_directory_.c_str()));
    svl::Application application;
    // The tool speaks Spanish, and so do the toolkit's boxes and file
    // dialogs.
    svl::SetToolkitLanguage("es");
    // Declared after the application, the dialog is destroyed before it.
    const std::unique_ptr<ConverterDialog> dialog = CreateDialog(page);
    return application.Execute();
}

std::unique_ptr<ConverterDialog> ConverterApplication::CreateDialog(OemCodePage page) {
    auto dialog = std::make_unique<ConverterDialog>(
        nullptr, svl::ResId{svl::ResType::kModelessDialog, kConverterDialogResource});
    // The handler captures a plain pointer, which stays valid after the return: moving the
    // unique_ptr hands over ownership and leaves the dialog where it is.
    ConverterDialog* shown = dialog.get();
    dialog->SetRunHdl([shown, page](void*) -> long {
        RunConversion(*shown, page);
        return 0;
    });
    return dialog;
}

void ConverterApplication::RunConversion(ConverterDialog& dialog, OemCodePage page) {
    auto converter = std::make_unique<ForeignDictConverter>(
        FieldText(dialog.GetDictionaryPath()), FieldText(dialog.GetLifPath()),
        FieldText(dialog.GetReportPath()), dialog.IsReportWanted(), page);
    RunToolJob(dialog, std::make_unique<LifToolJob<ForeignDictConverter>>(
                           std::move(converter), [](ForeignDictConverter& run) { run.Run(); }));
}
