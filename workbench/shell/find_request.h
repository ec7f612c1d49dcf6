#pragma once

#include <cstdint>

#include "documents/text_range.h"
#include "platform/ui/ui_string.h"

// What the find and replace dialog exchanges with a document window's text
// (MdiChildBase::FindText, ReplaceText).

// A place in a window's text: a project's positions, or sentence 0 and
// character offsets in a window of one text.
struct TextRange : CTextRange {
    TextRange() = default;
    TextRange(const CTextRange& range) : CTextRange(range) {}
};

// Where a step starts or stops, counted in the search's direction: the
// near end of a range is its start when searching down and its end when
// searching up.
enum FindPositionMode : std::int32_t {
    kFindTextBegin = 0,     // the beginning of the text
    kFindStartNear = 1,     // the selection's near end (a new search), else the saved range's
    kFindStartFar = 2,      // the selection's far end (a new search), else the saved range's
    kFindSelectionNear = 3, // the current selection's near end
    kFindSelectionFar = 4,  // the current selection's far end
    kFindTextEnd = 5,       // the end of the text
};

// One step of a search, as the dialog asks it.
struct FindRequest {
    svl::String find_text;
    svl::String replace_text;
    bool match_case = false;
    bool whole_word = false;
    // Towards the end of the text ("Aba~jo"); false for "~Arriba".
    bool down = true;
    bool selection_only = false;
    // The search has passed from one end of the text to the other once.
    bool wrapped = false;
    // The step is the first of a search.
    bool new_search = true;
    // A found match is selected, brought into view and reported to the
    // window; otherwise only the selection is set (replace all).
    bool interactive = true;
    // Where the search began.
    TextRange saved{CTextRange::At({0, 0, CTextPosition::kSide})};
    std::int32_t from = kFindStartNear;
    std::int32_t to = kFindTextEnd;

    bool IsDown() const { return down; }
};

// What a window answers for a step: the names of the text it searched (the
// pane, and the scope for the closing message) and the step's outcome.
struct SearchAreaNames {
    svl::String pane_name;
    svl::String scope_name;
    bool found = false;
    // The step began at or before the text's start (down), at or after its
    // end (up).
    bool started_at_boundary = false;
    // The selection of a new search, else the saved range; after a
    // replacement, that range moved with the edit.
    TextRange start_range;
    TextRange found_range;
};
