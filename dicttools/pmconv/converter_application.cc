/*
 * Runs the converter as a dialog program. Main sets up the file areas, the message hook and the
 * code page, then shows the dialog and enters the event loop. The dialog's run handler calls
 * RunConversion, which builds a converter from the fields and passes it, wrapped as a job, to the
 * run wrapper.
 */
#include "dicttools/pmconv/converter_application.h"

#include <utility>

#include "core/dyn_string.h"
#include "core/file_area.h"
#include "core/message_hook.h"
#include "dicttools/foreign_dict_converter.h"
#include "dicttools/tool_dialogs/engine_message.h"
#include "dicttools/tool_dialogs/tool_resources.h"
#include "dicttools/tool_dialogs/tool_run.h"
#include "engine/registry/oem_code_page_setting.h"
#include "platform/ui/application.h"

namespace {

// One conversion as the run wrapper takes it.
class ConversionJob : public ToolJob {
public:
    explicit ConversionJob(std::unique_ptr<ForeignDictConverter> converter)
        : converter_(std::move(converter)) {}

    void Run(const ToolProgress& progress) override {
        converter_->SetProgressCallback(progress);
        converter_->Run();
    }
    bool HasOpenReport() const override { return converter_->HasOpenReport(); }
    void CloseReport() override { converter_->CloseReport(); }

private:
    // Owned by the job, so that an open report can still be asked for and closed after Run has
    // returned.
    std::unique_ptr<ForeignDictConverter> converter_;
};

// A dialog field's text as the library takes it (both are Windows-1252).
CDynString FieldText(const svl::String& text) {
    return CDynString(text.Bytes().c_str());
}

} // namespace

ConverterApplication::ConverterApplication(std::string programDirectory)
    : program_directory_(std::move(programDirectory)) {}

int ConverterApplication::Main() {
    const CDynString home((program_directory_ + "/").c_str());
    InitFileAreas(home);
    MessageHook = &ShowEngineMessage;
    // Read once at the start and passed by value to the handler, so a setting changed later takes
    // effect at the next start.
    const OemCodePage page = ReadOemCodePageSetting(CDynString(program_directory_.c_str()));
    svl::Application application;
    // The variable keeps the dialog alive during the event loop, and being declared after the
    // application, it is destroyed before it.
    const std::unique_ptr<ConverterDialog> dialog = CreateDialog(page);
    return application.Execute();
}

std::unique_ptr<ConverterDialog> ConverterApplication::CreateDialog(OemCodePage page) {
    auto dialog = std::make_unique<ConverterDialog>(
        nullptr, svl::ResId{svl::ResType::kModelessDialog, kConverterDialogResource});
    ConverterDialog* shown = dialog.get();
    // The handler holds a plain pointer: it is stored in the dialog it points to, and an owning
    // pointer there would keep the dialog alive forever.
    dialog->SetRunHdl([shown, page](void*) -> long {
        RunConversion(*shown, page);
        return 0;
    });
    return dialog;
}

void ConverterApplication::RunConversion(ConverterDialog& dialog, OemCodePage page) {
    // A new converter for each run takes the fields as they are now, so no counts or report carry
    // over from an earlier run.
    auto converter = std::make_unique<ForeignDictConverter>(
        FieldText(dialog.GetDictionaryPath()), FieldText(dialog.GetLifPath()),
        FieldText(dialog.GetReportPath()), dialog.IsReportWanted(), page);
    RunToolJob(dialog, std::make_unique<ConversionJob>(std::move(converter)));
}
