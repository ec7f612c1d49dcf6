#pragma once

#include <cstdint>

#include "dicttools/tool_dialogs/tool_main_dialog.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/modal_wait.h"

// The progress dialog of a tool's run (resource 300, modeless): the
// records read and written so far under the tool's labels, and a button
// that cancels the run ("Cancelar") and, once the run has finished and
// SetFinished renamed it, ends the wait for the user (WaitForAcceptance).
class ToolProgressDialog : public svl::ModelessDialog {
public:
    ToolProgressDialog(svl::Window* parent, ToolKind kind);

    // Lets the interface handle what waits, shows both numbers and answers
    // whether the user cancelled: the run's progress callback.
    bool Update(std::int32_t read, std::int32_t written);
    bool IsCancelled() const { return cancelled_; }
    // The run has finished: the button shows `text` and takes the focus.
    void SetFinished(const svl::String& text);
    // Holds the program, the dialog modal, until the user presses the
    // button; false when the dialog was closed instead.
    bool WaitForAcceptance();

private:
    svl::FixedText read_label_;
    svl::FixedText read_count_;
    svl::FixedText written_label_;
    svl::FixedText written_count_;
    svl::CancelButton button_;
    svl::ModalWait wait_;
    bool cancelled_ = false;
    bool finished_ = false;
};
