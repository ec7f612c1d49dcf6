#pragma once

#include "platform/ui/mfc/dialog.h"

class AddinState;

// The progress dialog of a translation run (112): it starts the run from a
// 50 ms timer once it shows, and ends when the run ends. Stop and Escape
// only ask for the run to stop: the run asks the user after its current
// sentence.
class ProgressDialog : public mfc::CDialog {
public:
    static constexpr int kStopButton = 1061;

    ProgressDialog(AddinState& state, int mode);

    bool OnCommand(int id, int code) override;
    // Whether Stop or Escape was pressed since the last call.
    bool TakeStopRequest();

protected:
    bool OnInitDialog() override;
    void OnTimer(std::uintptr_t id) override;
    void OnCancel() override;

private:
    AddinState& state_;
    int mode_;
    bool started_ = false;
    bool stop_requested_ = false;
};
