/*
 * Creates the word explorer on first use, keeps it for later calls, and shows and starts it only
 * when it has a target.
 */
#include <new>

#include "core/message_hook.h"
#include "workbench/app/workbench_application.h"
#include "workbench/workspace/word_explorer.h"

void WorkbenchApplication::ExploreWords() {
    if (word_explorer_ == nullptr) {
        try {
            word_explorer_ = std::make_unique<WordExplorer>(main_window_.get());
        } catch (const std::bad_alloc&) {
            WarnLowMemory();
            return;
        }
    }
    if (!word_explorer_->HasTarget())
        return;
    word_explorer_->Show();
    word_explorer_->Start();
}
