// The project window's side of find and replace: the steps go to the
// active pane, and 1401/1402 open the application's find dialog.

#include "platform/ui/resource.h"
#include "workbench/shell/application_base.h"
#include "workbench/workspace/find_messages.h"
#include "workbench/workspace/project_window.h"

namespace {

// A search limited to the selection gets the same scope name in both panes; otherwise the scope
// name follows the pane's kind.
void NameAreas(const TextPane& pane, const FindRequest& request, SearchAreaNames& report) {
    const bool source = pane.GetKind() == kTextSource;
    const svl::ResMgr& resources = svl::GetResMgr();
    report.pane_name =
        resources.GetString(source ? kSourcePaneNameString : kTranslationPaneNameString);
    report.scope_name = resources.GetString(
        request.selection_only ? kSelectionScopeString
                               : (source ? kSourceScopeString : kTranslationScopeString));
}

} // namespace

// The names are filled in before the search, so the report carries them even when nothing is found
// and the answer is 0.
std::int32_t ProjectWindow::FindText(const FindRequest& request, SearchAreaNames& report) {
    NameAreas(*active_pane_, request, report);
    return active_pane_->FindText(request, report) ? 1 : 0;
}

std::int32_t ProjectWindow::ReplaceText(const FindRequest& request, SearchAreaNames& report) {
    NameAreas(*active_pane_, request, report);
    const bool replaced = active_pane_->ReplaceText(request, report);
    // A replace step called directly does not pass through Command, so document errors are
    // reported here, whether or not anything was replaced.
    ReportDocumentError();
    return replaced ? 1 : 0;
}

void ProjectWindow::GetDocumentRange(TextRange& range) const {
    range = active_pane_->GetDocumentRange();
}

// Also returns the kind of the active pane, since the positions alone do not tell which text they
// belong to.
void ProjectWindow::GetSelectionRange(TextRange& range, std::int32_t& pane) const {
    const PaneSelection selection = active_pane_->GetSelectionRange();
    range = CTextRange(selection.anchor, selection.end);
    pane = active_pane_->GetKind();
}

void ProjectWindow::SetSelectionRange(const TextRange& range) {
    active_pane_->SetSelectionRange({range.start, range.end});
}

void ProjectWindow::OpenFind(bool replace) {
    // Without an application nothing opens, yet RunCommand still counts the command as taken.
    if (ApplicationBase* application = GetApplicationBase())
        application->OpenFindDialog(replace);
}
