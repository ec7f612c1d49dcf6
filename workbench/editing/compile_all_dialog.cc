/*
 * Runs a piece of work from an idle call while a dialog shows its progress. Activate registers the
 * call once, RunWork withdraws it, does the work and ends the dialog; idle_handler_ is nonzero
 * only while a registration stands.
 */
#include "workbench/editing/compile_all_dialog.h"

#include <utility>

#include "platform/ui/application.h"

namespace {

constexpr svl::ResId kDialog{svl::ResType::kModalDialog, CompileAllDialog::kResource};
constexpr std::uint16_t kIdlePriority = 1;

} // namespace

CompileAllDialog::CompileAllDialog(svl::Window* parent, Work work)
    : DialogBase(parent, kDialog),
      progress_(this, svl::ResId{svl::ResType::kFixedText, 1}.In(kDialog)), work_(std::move(work)) {
    svl::SetWindowEventHandler(*this, this);
}

CompileAllDialog::~CompileAllDialog() {
    svl::SetWindowEventHandler(*this, nullptr);
    if (idle_handler_ != 0) {
        if (svl::Application* application = svl::GetpApp()) {
            application->RemoveIdleHdl(idle_handler_);
        }
    }
}

void CompileAllDialog::SetProgressText(const svl::String& text) {
    progress_.SetText(text);
    progress_.Update();
}

void CompileAllDialog::Activate() {
    if (started_) {
        return;
    }
    started_ = true;
    if (svl::Application* application = svl::GetpApp()) {
        idle_handler_ = application->InsertIdleHdl(
            [this](void*) {
                RunWork();
                return 0L;
            },
            kIdlePriority);
    }
    // Zero covers both a missing application and a call that was not registered; without this the
    // dialog would wait for work that never starts.
    if (idle_handler_ == 0) {
        EndDialog(0);
    }
}

void CompileAllDialog::RunWork() {
    // Withdrawn before the work starts, so that an idle moment during it cannot run the work
    // again; the zero then tells the destructor that nothing is left to remove.
    if (svl::Application* application = svl::GetpApp()) {
        application->RemoveIdleHdl(idle_handler_);
    }
    idle_handler_ = 0;
    if (work_) {
        work_(*this);
    }
    EndDialog(1);
}
