// The find dialog's steps in a text pane: a search between two positions
// of the pane's text, and the replacement of the selection.

#include "core/dyn_string.h"
#include "workbench/editing/wait_pointer.h"
#include "workbench/shell/find_span.h"
#include "workbench/workspace/text_pane.h"

namespace {

CTextRange Ordered(const PaneSelection& selection) {
    CTextRange range(selection.anchor, selection.end);
    range.Normalize();
    return range;
}

} // namespace

bool TextPane::FindText(const FindRequest& request, SearchAreaNames& report) {
    const CTextRange selection = Ordered(layout_->GetSelection());
    const FindSpan span = SearchSpanOf(request, selection, GetDocumentRange());
    report.start_range = request.new_search ? TextRange(selection) : request.saved;
    report.started_at_boundary = span.at_boundary;
    CTextRange match = span.range;
    {
        const WaitPointer wait;
        report.found =
            document_->Find(kind_, match, CDynString(request.find_text.GetBuffer()),
                            request.match_case, request.whole_word, request.IsDown(), true);
    }
    if (!report.found)
        return false;
    report.found_range = match;
    if (request.interactive)
        SelectAndShow(match);
    else
        layout_->SetSelectionQuiet({match.start, match.end});
    return true;
}

bool TextPane::ReplaceText(const FindRequest& request, SearchAreaNames& report) {
    const CTextRange selection = Ordered(layout_->GetSelection());
    CTextRange working = request.new_search ? selection : static_cast<CTextRange>(request.saved);
    working.Normalize();
    const CTextRange text = GetDocumentRange();
    report.started_at_boundary =
        request.IsDown() ? !IsBefore(text.start, working.start) : !IsBefore(working.end, text.end);
    ClearSelections();
    document_->SetTrackedPositions(working);
    CTextRange range = selection;
    if (!document_->Paste(kind_, range, CDynString(request.replace_text.GetBuffer()), true)) {
        ReportPendingErrors();
        return false;
    }
    // The document moves a position standing where the replacement went
    // in behind it; the place where the search began stays in front, so
    // that a replacement holding the find text is never found again.
    const CTextRange moved = document_->GetTrackedPositions();
    CTextRange kept = working;
    if (IsBefore(selection.start, working.start))
        kept.start = moved.start;
    if (IsBefore(selection.start, working.end))
        kept.end = moved.end;
    report.start_range = kept;
    report.found = true;
    report.found_range = CTextRange(selection.start, range.end);
    layout_->SetSelectionQuiet({selection.start, range.end});
    AfterEdit(selection.start.sentence);
    return true;
}
