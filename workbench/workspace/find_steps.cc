/*
 * Decides for each button press where the window searches, what the user is asked and when the
 * search is over. FindNext, Replace and ReplaceAll share one course: NoteWindow begins a new
 * search if the window or its selection changed, ChooseModes sets the limits, FindStep and
 * ReplaceStep have the window do the work, and a miss leads to a question and Wrap, or to
 * Complete. The saved range and at_boundary_ hold how the search began and carry over between
 * presses. RememberWindow comes last, so that NoteWindow has something to compare at the next
 * press.
 */
#include "workbench/workspace/find_steps.h"

#include "core/dyn_string.h"
#include "platform/ui/resource.h"
#include "workbench/shell/find_span.h"
#include "workbench/shell/mdi_child_base.h"
#include "workbench/shell/message_helpers.h"
#include "workbench/workspace/find_messages.h"

FindSteps::FindSteps(FindState& state) : state_(state) {}

void FindSteps::MakeNew() {
    state_.options.new_search = true;
    state_.options.wrapped = false;
    found_in_search_ = false;
    replaced_ = 0;
}

void FindSteps::NoteWindow(MdiChildBase& window) {
    TextRange selection;
    std::int32_t pane = 0;
    window.GetSelectionRange(selection, pane);
    if (&window != last_window_ || !(selection == last_selection_) || pane != last_pane_)
        MakeNew();
}

void FindSteps::RememberWindow(MdiChildBase& window) {
    last_window_ = &window;
    window.GetSelectionRange(last_selection_, last_pane_);
}

void FindSteps::ChooseModes() {
    FindOptions& options = state_.options;
    // Selection only takes precedence over wrapping: its limit stays kFindStartFar, and the
    // callers never offer to go on from the other end.
    if (options.selection_only) {
        options.from = options.new_search ? kFindStartNear : kFindSelectionFar;
        options.to = kFindStartFar;
    } else if (options.new_search) {
        options.from = kFindStartNear;
        options.to = kFindTextEnd;
    } else {
        options.from = kFindSelectionFar;
        options.to = options.wrapped ? kFindStartNear : kFindTextEnd;
    }
}

bool FindSteps::FindStep(MdiChildBase& window) {
    // Cleared first, so that names, ranges and flags of an earlier step cannot be taken for this
    // step's result.
    state_.report = FindReport();
    return window.FindText(state_.options, state_.report) == 1 && state_.report.found;
}

bool FindSteps::ReplaceStep(MdiChildBase& window) {
    FindReport report;
    if (window.ReplaceText(state_.options, report) != 1)
        return false;
    // Wrapped searches are measured against the saved range, so it has to follow the text as
    // replacements change its length.
    state_.options.saved = report.start_range;
    // Only the first step of a search tells whether it began at the boundary; a later replacement
    // must not overwrite that.
    if (state_.options.new_search)
        at_boundary_ = report.started_at_boundary;
    ++replaced_;
    return true;
}

void FindSteps::Wrap() {
    FindOptions& options = state_.options;
    options.wrapped = true;
    options.new_search = false;
    // A miss after wrapping then counts as the end, and the user is not asked a second time.
    at_boundary_ = true;
    options.from = kFindTextBegin;
    options.to = kFindStartNear;
}

bool FindSteps::SelectionMatches(MdiChildBase& window) const {
    const CDynString selected(window.GetSelectedText().GetBuffer());
    const CDynString wanted(state_.options.find_text.GetBuffer());
    if (state_.options.match_case)
        return selected == wanted;
    return selected.Upper() == wanted.Upper();
}

bool FindSteps::StartsPastBeginning(const TextRange& match) const {
    // The copy is normalized so that start comes before end whichever way the range was made; the
    // saved range itself stays as it is.
    CTextRange saved = state_.options.saved;
    saved.Normalize();
    return state_.options.IsDown() ? IsBefore(saved.start, match.start)
                                   : IsBefore(match.end, saved.end);
}

// Compares the far edges, where StartsPastBeginning compares the near ones. Going down with 40 to
// 44 saved, a match from 40 to 46 reaches past the beginning but does not start past it.
bool FindSteps::ReachesPastBeginning(const TextRange& match) const {
    CTextRange saved = state_.options.saved;
    saved.Normalize();
    return state_.options.IsDown() ? IsBefore(saved.end, match.end)
                                   : IsBefore(match.start, saved.start);
}

bool FindSteps::AskContinue(bool finding, std::int32_t count) {
    return AskText(ContinueQuestion(state_.options.IsDown(), finding, count,
                                    state_.report.pane_name, state_.options.find_text));
}

void FindSteps::Complete(bool finding, std::int32_t count) {
    const svl::String scope = state_.options.selection_only
                                  ? svl::GetResMgr().GetString(kSelectionScopeString)
                                  : state_.report.scope_name;
    ShowInfoText(CompletionMessage(finding, count, scope, state_.options.find_text));
    ended_ = true;
    // The count in the message was passed by value, and the reset follows the message, so the next
    // press starts over with both counts cleared.
    MakeNew();
}

void FindSteps::FindNext(MdiChildBase& window) {
    FindOptions& options = state_.options;
    ended_ = false;
    if (options.find_text.IsEmpty())
        return;
    NoteWindow(window);
    ChooseModes();
    const bool new_search = options.new_search;
    const bool found = FindStep(window);
    // Later steps leave these two alone, because a wrapped search needs a fixed place to stop.
    if (new_search) {
        options.saved = state_.report.start_range;
        at_boundary_ = state_.report.started_at_boundary;
    }
    if (found) {
        options.new_search = false;
        found_in_search_ = true;
    } else if (at_boundary_ || options.selection_only) {
        Complete(true, FoundCount());
    } else if (AskContinue(true, FoundCount())) {
        Wrap();
        if (FindStep(window)) {
            found_in_search_ = true;
        } else {
            Complete(true, FoundCount());
        }
    } else {
        // Declining keeps the search open: the next press goes on from the selection and, on
        // another miss, asks again.
        options.new_search = false;
    }
    state_.find_history.Add(options.find_text);
    // Without this, the selection that the step itself made would look like a move by the user and
    // begin a new search.
    RememberWindow(window);
}

void FindSteps::Replace(MdiChildBase& window) {
    FindOptions& options = state_.options;
    ended_ = false;
    if (options.find_text.IsEmpty())
        return;
    NoteWindow(window);
    const bool new_search = options.new_search;
    if (new_search)
        replaced_ = 0;
    const bool replaced = SelectionMatches(window) && ReplaceStep(window);
    const bool boundary_of_replacement = at_boundary_;
    ChooseModes();
    // In a new search ChooseModes picks kFindStartNear; after a replacement the step has to go on
    // from the selection instead.
    if (replaced)
        options.from = kFindSelectionFar;
    bool found = FindStep(window);
    if (new_search) {
        // After a replacement ReplaceStep has already stored the saved range, and the find step's
        // start must not displace it.
        if (!replaced) {
            options.saved = state_.report.start_range;
        }
        at_boundary_ = replaced ? boundary_of_replacement : state_.report.started_at_boundary;
    }
    found_in_search_ = found_in_search_ || found || replaced;
    if (!found && !at_boundary_ && !options.selection_only) {
        if (!AskContinue(false, replaced_)) {
            options.new_search = false;
        } else {
            Wrap();
            found = FindStep(window);
            if (!found)
                Complete(true, FoundCount());
        }
    } else if (!found) {
        Complete(false, replaced_);
    }
    if (found && options.wrapped && StartsPastBeginning(state_.report.found_range))
        Complete(true, 1);
    if (!ended_)
        options.new_search = false;
    state_.find_history.Add(options.find_text);
    state_.replace_history.Add(options.replace_text);
    RememberWindow(window);
}

void FindSteps::ReplaceAll(MdiChildBase& window) {
    FindOptions& options = state_.options;
    ended_ = false;
    if (options.find_text.IsEmpty())
        return;
    NoteWindow(window);
    if (options.new_search)
        replaced_ = 0;
    // Stays off for the whole run and is set back near the end, so a return added in between would
    // leave it off.
    options.interactive = false;
    // A selection that already matches goes straight to the loop; ReplaceStep then records the
    // start and the boundary in place of the find step.
    bool found = SelectionMatches(window);
    if (!found) {
        ChooseModes();
        const bool new_search = options.new_search;
        found = FindStep(window);
        if (new_search) {
            options.saved = state_.report.start_range;
            at_boundary_ = state_.report.started_at_boundary;
        }
        options.new_search = false;
    }
    // A replacement that the window refuses (a sentence grown too long)
    // ends the run rather than finding the same match again.
    while (found && ReplaceStep(window)) {
        options.new_search = false;
        ChooseModes();
        found = FindStep(window);
    }
    options.new_search = false;
    bool asked_and_declined = false;
    if (!at_boundary_ && !options.selection_only) {
        if (AskContinue(false, replaced_)) {
            Wrap();
            found = FindStep(window);
            // The range is tested before the replacement, so that text beyond the starting place,
            // which the first pass went through, is not replaced again.
            while (found && !ReachesPastBeginning(state_.report.found_range) &&
                   ReplaceStep(window)) {
                ChooseModes();
                found = FindStep(window);
            }
        } else {
            asked_and_declined = true;
        }
    }
    // Declining ends the run without a closing message and leaves the search open, since Complete
    // is what would begin a new one.
    if (!asked_and_declined)
        Complete(false, replaced_);
    options.interactive = true;
    state_.find_history.Add(options.find_text);
    state_.replace_history.Add(options.replace_text);
    RememberWindow(window);
}
