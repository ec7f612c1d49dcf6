#include "workbench/workspace/translate_progress_dialog.h"

#include <utility>

#include "platform/ui/application.h"
#include "platform/ui/help.h"
#include "workbench/workspace/progress_gauge.h"

namespace {

using svl::ResType;

constexpr svl::ResId kDialogId{ResType::kModalDialog, TranslateProgressDialog::kResource};

// Handlers of lower numbers run first; the run goes before the others.
constexpr std::uint16_t kIdlePriority = 1;

} // namespace

TranslateProgressDialog::TranslateProgressDialog(svl::Window* parent, Step step)
    : DialogBase(parent, kDialogId), step_(std::move(step)),
      frame_(std::make_unique<GaugeFrame>(this, svl::ResId{ResType::kControl, kFrameId})),
      status_(this, {ResType::kFixedText, kStatusId}),
      update_view_(this, {ResType::kCheckBox, kUpdateViewId}),
      pause_(this, {ResType::kPushButton, kPauseId}),
      resume_(this, {ResType::kPushButton, kResumeId}),
      stop_(this, {ResType::kPushButton, kStopId}), help_(this, {ResType::kHelpButton, kHelpId}),
      gauge_(this, {ResType::kControl, kGaugeId}) {
    gauge_.SetSmooth(false);
    update_view_.Check();
    resume_.Hide();
    pause_.SetClickHdl([this](void*) {
        Pause(true);
        return 0L;
    });
    resume_.SetClickHdl([this](void*) {
        Pause(false);
        return 0L;
    });
    stop_.SetClickHdl([this](void*) {
        stopped_ = true;
        return 0L;
    });
    help_.SetClickHdl([this](void*) {
        svl::Help::Start(this, "LVWIN.HLP", kHelpContext);
        return 0L;
    });
    svl::SetWindowEventHandler(*this, this);
}

TranslateProgressDialog::~TranslateProgressDialog() {
    svl::SetWindowEventHandler(*this, nullptr);
    if (idle_handler_ != 0)
        if (svl::Application* application = svl::GetpApp())
            application->RemoveIdleHdl(idle_handler_);
}

void TranslateProgressDialog::Activate() {
    if (started_)
        return;
    started_ = true;
    svl::Application* application = svl::GetpApp();
    if (application != nullptr)
        idle_handler_ = application->InsertIdleHdl(
            [this](void*) {
                RunStep();
                return 0L;
            },
            kIdlePriority);
    if (idle_handler_ == 0)
        EndDialog(0);
}

void TranslateProgressDialog::RunStep() {
    if (svl::Application* application = svl::GetpApp())
        application->RemoveIdleHdl(idle_handler_);
    idle_handler_ = 0;
    if (step_)
        step_(*this);
    EndDialog(1);
}

void TranslateProgressDialog::Pause(bool pause) {
    paused_ = pause;
    if (pause) {
        pause_.Hide();
        resume_.Show();
    } else {
        resume_.Hide();
        pause_.Show();
    }
}
