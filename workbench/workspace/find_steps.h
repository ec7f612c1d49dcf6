#pragma once

#include <cstdint>

#include "workbench/shell/find_request.h"
#include "workbench/workspace/find_state.h"

class MdiChildBase;

// The find dialog's logic apart from its controls: where each step of a
// search starts and stops, when it passes to the other end of the text,
// and what the user is asked and told. The searching itself is the
// window's (MdiChildBase::FindText, ReplaceText). The dialog writes the
// texts and options into the state's options before a step.
//
// A search ends at the text's end (or the selection's, with selection
// only) when it began at the text's start; otherwise the user is asked
// whether to go on from the other end, and the search then stops where it
// began. Questions are yes/no boxes and closing messages information boxes
// over the application window.
class FindSteps {
public:
    explicit FindSteps(FindState& state);

    // "~Buscar siguiente": the next match selected.
    void FindNext(MdiChildBase& window);
    // "~Reemplazar": a selection that matches is replaced, then the next
    // match selected.
    void Replace(MdiChildBase& window);
    // "Reemplazar ~todo": every match of the search replaced once.
    void ReplaceAll(MdiChildBase& window);

    // The next step begins a new search (a text or an option other than
    // the direction changed).
    void MakeNew();
    bool IsNewSearch() const { return state_.options.new_search; }
    // Whether the last button's action ended with a closing message.
    bool EndedWithMessage() const { return ended_; }

private:
    // A window other than the last step's, or its selection moved since,
    // begins a new search.
    void NoteWindow(MdiChildBase& window);
    void RememberWindow(MdiChildBase& window);
    // The from and to modes of the next step, from the options.
    void ChooseModes();
    // One find step; true when it selected a match.
    bool FindStep(MdiChildBase& window);
    // One replace step; true when it replaced, the saved range moved with
    // the edit.
    bool ReplaceStep(MdiChildBase& window);
    // On to the other end: the search runs from there to where it began.
    void Wrap();
    bool SelectionMatches(MdiChildBase& window) const;
    // Whether a match found after wrapping lies beyond where the search
    // began.
    bool StartsPastBeginning(const TextRange& match) const;
    bool ReachesPastBeginning(const TextRange& match) const;
    bool AskContinue(bool finding, std::int32_t count);
    void Complete(bool finding, std::int32_t count);
    std::int32_t FoundCount() const { return found_in_search_ ? 1 : 0; }

    FindState& state_;
    bool at_boundary_ = false;
    bool found_in_search_ = false;
    std::int32_t replaced_ = 0;
    bool ended_ = false;
    const MdiChildBase* last_window_ = nullptr;
    TextRange last_selection_;
    std::int32_t last_pane_ = 0;
};
