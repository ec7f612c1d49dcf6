#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "engine/interface/mt_api.h"
#include "platform/ui/mfc/dialog.h"

// Dialog 131, "Traducción en curso de la página Web": runs the server's
// translation of the input file into the output file while the dialog
// shows. Every 200 ms of the layer's clock one step runs: the first starts
// the run (TransDocStart) and shows "0%", each later one asks how far it
// is (TransDocContinue) and shows the percentage, until 100 ends the
// dialog; a negative answer, or one beyond 100, is the server's failure.
// "Cancelar", Escape and the close box ask for the run to stop: the
// next step aborts it (TransDocAbort). A refused start or a failure shows
// the server's error in a box over the dialog.
class CTranslateProgressDlg : public mfc::CDialog {
public:
    enum RunState : int {
        kStart = 0,
        kRunning = 1,
        kFinished = 2,
        kCancelRequested = 3,
    };
    // How the run ended.
    enum class Outcome { kNotRun, kTranslated, kCancelled, kFailed };

    static constexpr std::uint32_t kStepMilliseconds = 200;

    // `connection` may be null: a running step then counts as 1%.
    CTranslateProgressDlg(MTDocApi* connection, std::int32_t session, const CDynString& input,
                          const CDynString& output, const CDynString& address,
                          const CDynString& title);

    Outcome GetOutcome() const { return outcome_; }
    RunState GetRunState() const { return state_; }

protected:
    bool OnInitDialog() override;
    void OnTimer(std::uintptr_t id) override;
    void OnCancel() override;
    // The event loops were told to exit: the run is aborted at once.
    void OnQuit() override;

private:
    void Step();
    // Ends the dialog with `result` and the run with `outcome`.
    void Finish(int result, Outcome outcome);

    MTDocApi* connection_;
    std::int32_t session_;
    CDynString input_;
    CDynString output_;
    CDynString address_;
    CDynString title_;
    RunState state_ = kStart;
    Outcome outcome_ = Outcome::kNotRun;
};
