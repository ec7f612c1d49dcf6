/*
 * Ties a long run to a modal dialog by starting it from an idle handler once the window is
 * activated. The buttons for pausing and stopping only set flags, and the step has to look at
 * these itself while it handles events.
 */
#include "workbench/workspace/translate_progress_dialog.h"

#include <utility>

#include "platform/ui/help.h"
#include "workbench/workspace/progress_gauge.h"

namespace {

using svl::ResType;

constexpr svl::ResId kDialogId{ResType::kModalDialog, TranslateProgressDialog::kResource};

// Handlers of lower numbers run first; the run goes before the others.
constexpr std::uint16_t kIdlePriority = 1;

} // namespace

TranslateProgressDialog::TranslateProgressDialog(svl::Window* parent, Step step)
    : DialogBase(parent, kDialogId), step_(std::move(step)), start_([this] { RunStep(); }),
      frame_(std::make_unique<GaugeFrame>(this, svl::ResId{ResType::kControl, kFrameId})),
      status_(this, {ResType::kFixedText, kStatusId}),
      update_view_(this, {ResType::kCheckBox, kUpdateViewId}),
      pause_(this, {ResType::kPushButton, kPauseId}),
      resume_(this, {ResType::kPushButton, kResumeId}),
      stop_(this, {ResType::kPushButton, kStopId}), help_(this, {ResType::kHelpButton, kHelpId}),
      gauge_(this, {ResType::kControl, kGaugeId}) {
    gauge_.SetSmooth(false);
    update_view_.Check();
    // Matches paused_ being false; from here on Pause keeps just one of the two buttons shown.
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
        // The dialog stays open until the step returns and RunStep ends it.
        stopped_ = true;
        return 0L;
    });
    help_.SetClickHdl([this](void*) {
        svl::Help::Start(this, "LVWIN.HLP", kHelpContext);
        return 0L;
    });
    // Comes last, so that an activation finds the members built.
    svl::SetWindowEventHandler(*this, this);
}

TranslateProgressDialog::~TranslateProgressDialog() {
    // Detaches the handler before the members go, so no window event reaches a partly destroyed
    // dialog.
    svl::SetWindowEventHandler(*this, nullptr);
}

void TranslateProgressDialog::Activate() {
    // A window can be activated repeatedly; IsStarted keeps a later activation from starting a
    // second run.
    if (!start_.IsStarted() && !start_.Start(kIdlePriority))
        EndDialog(0);
}

void TranslateProgressDialog::RunStep() {
    // An empty step ends the dialog with 1 straight away.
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
