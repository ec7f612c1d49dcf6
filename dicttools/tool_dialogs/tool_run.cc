/*
 * Carries one tool run from the progress dialog through the wait to the report. Run and dialog
 * meet in the callback: Update's answer tells the run to stop, and IsCancelled afterwards decides
 * whether the wait and the report are skipped.
 */
#include "dicttools/tool_dialogs/tool_run.h"

#include <string>

#include "core/message_hook.h"
#include "dicttools/tool_dialogs/center_window.h"
#include "dicttools/tool_dialogs/tool_main_dialog.h"
#include "dicttools/tool_dialogs/tool_progress_dialog.h"
#include "platform/ui/resource.h"
#include "platform/viewer_process.h"

namespace {

// The string of the finished run's button: "Aceptar".
std::uint16_t AcceptString(ToolKind kind) {
    return kind == ToolKind::kConverter ? 816 : 815;
}

void ShowReport(const svl::String& path) {
    const platform::ViewerStatus status = platform::SpawnViewer(path.Bytes());
    // A viewer that did not start leads to a message and nothing more; RunToolJob still goes on to
    // its clean-up.
    if (status != platform::ViewerStatus::kStarted) {
        const std::string text = "No se pudo mostrar el informe " + path.Bytes() + " (" +
                                 platform::ViewerStatusText(status) + ").";
        ReportMessage(text.c_str());
    }
}

} // namespace

void RunToolJob(ToolMainDialog& dialog, std::unique_ptr<ToolJob> job) {
    auto progress = std::make_unique<ToolProgressDialog>(&dialog, dialog.GetKind());
    CenterWindow(*progress, &dialog);
    progress->Show();
    job->Run([&progress](std::int32_t read, std::int32_t written) {
        return progress->Update(read, written);
    });
    if (!progress->IsCancelled()) {
        progress->SetFinished(svl::GetResMgr().GetString(AcceptString(dialog.GetKind())));
        // The answer is not used: closing the dialog goes on to the report just as the button
        // does.
        progress->WaitForAcceptance();
        if (dialog.IsReportShown() && dialog.IsReportWanted() && job->HasOpenReport()) {
            // Closed before the viewer starts, so that the run no longer holds the file the viewer
            // is to open.
            job->CloseReport();
            ShowReport(dialog.GetReportPath());
        }
    }
    progress->Hide();
    progress.reset();
    job.reset();
}
