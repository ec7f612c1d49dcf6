/*
 * Shows the counters of a tool's run and gives its one button two meanings over time. Until
 * SetFinished sets finished_, a press sets cancelled_, which Update hands back to the run;
 * afterwards a press ends the modal wait. SetFinished must therefore come before
 * WaitForAcceptance, or a press would record a cancel and leave the wait going.
 */
#include "dicttools/tool_dialogs/tool_progress_dialog.h"

#include <string>

#include "dicttools/tool_dialogs/tool_resources.h"
#include "platform/ui/application.h"

namespace {

using svl::ResType;

// The title and the two labels of each tool's progress.
struct ProgressTexts {
    const char* title;
    const char* read;
    const char* written;
};

ProgressTexts TextsOf(ToolKind kind) {
    switch (kind) {
    case ToolKind::kImport:
        return {"Estado de importación",
                "Palabras matrices leídas:", "Palabras matrices importadas:"};
    case ToolKind::kExport:
        return {"Estado de exportación",
                "Palabras matrices leídas:", "Palabras matrices exportadas:"};
    case ToolKind::kConverter:
        break;
    }
    // The converter breaks out of the switch to here: it shares the export title, but its labels
    // speak of records.
    return {"Estado de exportación", "Registros leídos:", "Registros exportados:"};
}

svl::ResId Registered() {
    // Runs while the base class's argument is evaluated, so the window and its controls are in the
    // resource table before the base and the label members are built from their numbers.
    RegisterProgressResources();
    return {ResType::kModelessDialog, kProgressDialogResource};
}

} // namespace

ToolProgressDialog::ToolProgressDialog(svl::Window* parent, ToolKind kind)
    : svl::ModelessDialog(parent, Registered()),
      read_label_(this, {ResType::kFixedText, kReadLabel}),
      read_count_(this, {ResType::kFixedText, kReadCount}),
      written_label_(this, {ResType::kFixedText, kWrittenLabel}),
      written_count_(this, {ResType::kFixedText, kWrittenCount}),
      button_(this, {ResType::kCancelButton, kProgressButton}), wait_(*this) {
    const ProgressTexts texts = TextsOf(kind);
    SetText(texts.title);
    read_label_.SetText(texts.read);
    written_label_.SetText(texts.written);
    button_.SetClickHdl([this](void*) {
        if (finished_) {
            wait_.End();
        } else {
            cancelled_ = true;
        }
        return 0L;
    });
}

bool ToolProgressDialog::Update(std::int32_t read, std::int32_t written) {
    if (svl::Application* application = svl::GetpApp()) {
        // Comes before the return so that a press handled here is already in this call's answer.
        application->Reschedule();
    }
    read_count_.SetText(svl::String(std::to_string(read)));
    written_count_.SetText(svl::String(std::to_string(written)));
    return cancelled_;
}

void ToolProgressDialog::SetFinished(const svl::String& text) {
    finished_ = true;
    button_.SetText(text);
    button_.GrabFocus();
}

bool ToolProgressDialog::WaitForAcceptance() {
    return wait_.Execute();
}
