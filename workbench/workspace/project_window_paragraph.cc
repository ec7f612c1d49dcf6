// The project window's paragraph dialog over the active pane's selection,
// and the go-to dialog that moves both panes to a sentence by its number.

#include "documents/project_document.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/center_window.h"
#include "workbench/workspace/go_to_sentence_dialog.h"
#include "workbench/workspace/paragraph_dialog.h"
#include "workbench/workspace/project_window.h"

namespace {

// The wait pointer for the life of a scope.
class WaitScope {
public:
    WaitScope() : application_(GetApplicationBase()) {
        if (application_ != nullptr)
            application_->BeginWait();
    }
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;
    ~WaitScope() {
        if (application_ != nullptr)
            application_->EndWait();
    }

private:
    ApplicationBase* application_;
};

} // namespace

void ProjectWindow::ParagraphCommand() {
    paragraph_tenths_ = active_pane_->GetParagraphFormat();
    ParagraphDialog dialog(this);
    CenterWindowOnScreen(dialog);
    dialog.SetValues(paragraph_tenths_);
    if (dialog.Execute() != 1)
        return;
    const WaitScope wait;
    dialog.GetValues(paragraph_tenths_);
    active_pane_->ApplyParagraphFormat(paragraph_tenths_);
    active_pane_->GrabFocus();
    document_->SetModified();
    if (dialog.IsRemoveBreaksChecked() && active_pane_ == source_.get())
        source_->RemoveExtraLineBreaks();
}

void ProjectWindow::GoToSentenceCommand() {
    GoToSentenceDialog dialog(this, current_sentence_, document_->GetCount());
    CenterWindowOnScreen(dialog);
    if (dialog.Execute() != 1)
        return;
    const WaitScope wait;
    SetSentenceBoth(dialog.GetNumber());
}
