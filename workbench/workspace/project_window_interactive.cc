// The project window's interactive translation: its current sentence word
// by word in the interactive dialog.

#include <memory>

#include "workbench/workspace/interactive_dialog.h"
#include "workbench/workspace/project_window.h"

void ProjectWindow::OpenInteractiveDialog() {
    if (forward_.IsEmpty() || interactive_dialog_ != nullptr)
        return;
    MoveBySentences(0);
    CStringPairList source;
    CStringPairList target;
    CSentenceRecordRef record;
    if (!LoadInteractiveSentence(*this, source, target, record))
        return;
    auto dialog =
        std::make_unique<InteractiveDialog>(this, *this, source, target, record, forward_);
    interactive_dialog_ = dialog.get();
    dialog->Execute();
    interactive_dialog_ = nullptr;
}
