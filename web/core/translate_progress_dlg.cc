/*
 * Runs one translation on the server as a state machine driven by a window timer. Each tick calls
 * Step, which acts on the current state and moves it on; cancelling a running translation only
 * changes that state. The endings here pass through Finish, which stops the timer, records the
 * outcome and closes the dialog.
 */
#include "web/core/translate_progress_dlg.h"

#include <string>

#include "platform/ui/mfc/win_app.h"
#include "web/core/web_core_app.h"
#include "web/core/web_core_dialogs.h"

namespace {

constexpr std::uintptr_t kStepTimer = 1;
constexpr std::int32_t kDone = 100;

} // namespace

CTranslateProgressDlg::CTranslateProgressDlg(MTDocApi* connection, std::int32_t session,
                                             const CDynString& input, const CDynString& output,
                                             const CDynString& address, const CDynString& title)
    : CDialog(TranslateProgressDialogTemplate(), nullptr), connection_(connection),
      session_(session), input_(input), output_(output), address_(address), title_(title) {}

bool CTranslateProgressDlg::OnInitDialog() {
    state_ = kStart;
    SetDlgItemText(kProgressAddressText, address_.GetStr());
    SetDlgItemText(kProgressTitleText, title_.GetStr());
    // The run is started by the first tick, not here, so a cancel within the first 200 ms still
    // finds kStart and ends without an abort.
    SetTimer(kStepTimer, kStepMilliseconds);
    return true;
}

void CTranslateProgressDlg::OnTimer(std::uintptr_t id) {
    if (id == kStepTimer)
        Step();
}

void CTranslateProgressDlg::Step() {
    const CWebCoreStrings& strings = CWebCoreApp::Get().Strings();
    switch (state_) {
    case kStart: {
        const std::int32_t started =
            connection_ == nullptr ? -1
                                   : connection_->TransDocStart(session_, DynToWideString(input_),
                                                                DynToWideString(output_));
        if (started != 0) {
            MessageBox(strings.Get(kStrStartFailed).GetStr(), "", mfc::MB_OK);
            Finish(0, Outcome::kFailed);
            return;
        }
        SetDlgItemText(kProgressText, "0%");
        state_ = kRunning;
        return;
    }
    case kRunning: {
        const std::int32_t progress =
            connection_ == nullptr ? 1 : connection_->TransDocContinue(session_);
        // Answers beyond 100 are the engine's error codes (7501: no run).
        if (progress < 0 || progress > kDone) {
            MessageBox(strings.Get(kStrRunFailed).GetStr(), "", mfc::MB_OK);
            Finish(0, Outcome::kFailed);
        } else if (progress == kDone) {
            Finish(1, Outcome::kTranslated);
        } else {
            SetDlgItemText(kProgressText, (std::to_string(progress) + "%").c_str());
        }
        return;
    }
    case kCancelRequested:
        if (connection_ != nullptr)
            connection_->TransDocAbort(session_);
        Finish(0, Outcome::kCancelled);
        return;
    // A tick or quit arriving after the end does nothing, so the recorded outcome stands and
    // EndDialog is not called twice.
    case kFinished:
        return;
    }
}

// The result is 1 for a finished translation and 0 for both a cancel and a failure, so a caller
// that must tell those two apart reads GetOutcome.
void CTranslateProgressDlg::Finish(int result, Outcome outcome) {
    KillTimer(kStepTimer);
    state_ = kFinished;
    outcome_ = outcome;
    EndDialog(result);
}

void CTranslateProgressDlg::OnCancel() {
    if (state_ == kStart) {
        // Nothing was started: nothing to abort.
        Finish(0, Outcome::kCancelled);
    } else if (state_ == kRunning) {
        // The dialog stays open and the timer keeps running, because the next tick makes the
        // abort; a second cancel before it matches neither branch and is ignored.
        state_ = kCancelRequested;
    }
}

void CTranslateProgressDlg::OnQuit() {
    if (state_ == kStart || state_ == kRunning)
        state_ = kCancelRequested;
    Step();
}
