/*
 * Looks up the active pane's selected text, choosing the forward language pair for the source pane
 * and the reverse pair for the translation, so words are searched from their own language.
 */
#include "workbench/editing/lookup_window.h"
#include "workbench/editing/word_search_window.h"
#include "workbench/workspace/project_window.h"
#include "workbench/workspace/text_pane.h"

void ProjectWindow::LookUpSelectedWord() {
    const LanguagePairRef& pair = active_pane_ == source_.get() ? forward_ : reverse_;
    ShowInLookupWindow(pair, active_pane_->GetSelectedText(), true, true);
}

void ProjectWindow::ShowSelectedWordInflections() {
    const LanguagePairRef& pair = active_pane_ == source_.get() ? forward_ : reverse_;
    ShowWordSearchWindow(pair, active_pane_->GetSelectedText());
}
