/*
 * Shows the progress box of a translation and runs the translation from inside it. OnInitDialog
 * sets the texts and a timer, and the timer's handler calls AddinState::Run, handing it this
 * dialog so that stop requests can be fetched through TakeStopRequest. The dialog ends with 0 once
 * Run returns, or with 1 when no timer could be set.
 */
#include "office/lvwp32/progress_dialog.h"

#include <utility>

#include "office/lvwp32/addin_state.h"
#include "office/lvwp32/dialog_placement.h"

namespace {

constexpr int kProgressDialog = 112;
constexpr int kWaitText = 1019;
constexpr std::uintptr_t kStartTimer = 1;
constexpr std::uint32_t kStartDelay = 50;

mfc::DialogTemplate ProgressTemplate() {
    return {kProgressDialog,
            "",
            180,
            50,
            {
                {mfc::ControlKind::kStatic, kWaitText, "", 10, 10, 160, 10},
                {mfc::ControlKind::kButton, ProgressDialog::kStopButton, "", 65, 28, 50, 14},
            }};
}

} // namespace

ProgressDialog::ProgressDialog(AddinState& state, int mode)
    : CDialog(ProgressTemplate(), nullptr), state_(state), mode_(mode) {}

bool ProgressDialog::OnInitDialog() {
    const TranslationContext& context = state_.Context();
    SetDlgItemText(kWaitText, context.Text(511));
    SetDlgItemText(kStopButton, context.Text(521));
    SetWindowText(context.Text(136));
    PlaceDialog(*this);
    if (SetTimer(kStartTimer, kStartDelay) == 0) {
        EndDialog(1);
    }
    return true;
}

// The timer is killed first, and started_ turns away a tick that was already queued, so one dialog
// cannot start the run twice.
void ProgressDialog::OnTimer(std::uintptr_t id) {
    KillTimer(id);
    if (started_) {
        return;
    }
    started_ = true;
    state_.Run(mode_, this);
    EndDialog(0);
}

bool ProgressDialog::OnCommand(int id, int code) {
    if (id == kStopButton && code == mfc::BN_CLICKED) {
        stop_requested_ = true;
        return true;
    }
    return CDialog::OnCommand(id, code);
}

// The base handler is not called, so the dialog stays up while Run still holds a pointer to it.
void ProgressDialog::OnCancel() {
    stop_requested_ = true;
}

bool ProgressDialog::TakeStopRequest() {
    return std::exchange(stop_requested_, false);
}
