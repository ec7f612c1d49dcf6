/*
 * Runs a caller's long step inside a modal dialog, with live counts and a gauge. Activation starts
 * the idle handler, which calls RunStep, which hands the dialog itself to the step. The buttons
 * only set flags meanwhile, so the step has to poll IsStopped and IsPaused for them to have
 * effect.
 */
#include "workbench/workspace/comparison_dialog.h"

#include <string>
#include <utility>

#include "workbench/workspace/progress_gauge.h"

namespace {

using svl::ResType;

constexpr svl::ResId kDialogId{ResType::kModalDialog, ComparisonDialog::kResource};

// Handlers of lower numbers run first; the comparison goes before the
// others.
constexpr std::uint16_t kIdlePriority = 1;

svl::String Number(std::int32_t value) {
    return svl::String(std::to_string(value));
}

} // namespace

ComparisonDialog::ComparisonDialog(svl::Window* parent, Step step)
    : DialogBase(parent, kDialogId), step_(std::move(step)), start_([this] { RunStep(); }),
      frame_(std::make_unique<GaugeFrame>(this, svl::ResId{ResType::kControl, kFrameId})),
      sentence_label_(this, {ResType::kFixedText, kSentenceLabelId}),
      status_(this, {ResType::kFixedText, kStatusId}),
      same_label_(this, {ResType::kFixedText, kSameLabelId}),
      same_(this, {ResType::kFixedText, kSameId}),
      different_label_(this, {ResType::kFixedText, kDifferentLabelId}),
      different_(this, {ResType::kFixedText, kDifferentId}),
      pause_(this, {ResType::kPushButton, kPauseId}),
      resume_(this, {ResType::kPushButton, kResumeId}),
      stop_(this, {ResType::kPushButton, kStopId}), done_(this, {ResType::kPushButton, kDoneId}),
      gauge_(this, {ResType::kControl, kGaugeId}) {
    gauge_.SetSmooth(false);
    resume_.Hide();
    done_.Hide();
    SetCounts(0, 0);
    pause_.SetClickHdl([this](void*) {
        Pause(true);
        return 0L;
    });
    resume_.SetClickHdl([this](void*) {
        Pause(false);
        return 0L;
    });
    stop_.SetClickHdl([this](void*) {
        // Does not end the dialog: RunStep does that once the step has returned.
        stopped_ = true;
        return 0L;
    });
    done_.SetClickHdl([this](void*) {
        EndDialog(1);
        return 0L;
    });
    svl::SetWindowEventHandler(*this, this);
}

ComparisonDialog::~ComparisonDialog() {
    // Unhooks the window events before the members that Activate uses are destroyed.
    svl::SetWindowEventHandler(*this, nullptr);
}

void ComparisonDialog::SetCounts(std::int32_t same, std::int32_t different) {
    same_.SetText(Number(same));
    different_.SetText(Number(different));
}

void ComparisonDialog::Activate() {
    // Later activations find the handler started and do nothing, so the step is not run twice.
    if (!start_.IsStarted() && !start_.Start(kIdlePriority))
        EndDialog(0);
}

void ComparisonDialog::RunStep() {
    if (step_)
        step_(*this);
    // True after "Stop", but also when the dialog is no longer visible once started, so a hidden
    // dialog ends here too.
    if (IsStopped()) {
        EndDialog(1);
        return;
    }
    pause_.Disable();
    gauge_.Disable();
    stop_.Hide();
    done_.Show();
    done_.GrabFocus();
}

void ComparisonDialog::Pause(bool pause) {
    // No waiting happens here; the step sees the flag through IsPaused.
    paused_ = pause;
    if (pause) {
        pause_.Hide();
        resume_.Show();
        status_.GrabFocus();
    } else {
        resume_.Hide();
        pause_.Show();
    }
}
