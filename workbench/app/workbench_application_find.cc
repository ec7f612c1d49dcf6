/*
 * Opens the find dialog, building it on first use and reusing it afterwards.
 */
#include <new>

#include "core/message_hook.h"
#include "workbench/app/workbench_application.h"
#include "workbench/workspace/find_dialog.h"
#include "workbench/workspace/find_state.h"

void WorkbenchApplication::OpenFindDialog(bool replace) {
    if (find_dialog_ == nullptr) {
        try {
            // The dialog is built from the state, so the state comes first; it is kept when the
            // dialog's allocation fails.
            if (find_state_ == nullptr)
                find_state_ = std::make_unique<FindState>();
            find_dialog_ = std::make_unique<CFindUI>(main_window_.get(), *find_state_, replace);
        } catch (const std::bad_alloc&) {
            WarnLowMemory();
            return;
        }
    }
    find_dialog_->Open(replace);
}
