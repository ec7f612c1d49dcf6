#pragma once

#include "documents/text_range.h"
#include "workbench/shell/find_request.h"

// The part of a text that one find step searches, from the request's from
// and to modes over the window's selection and whole text (each in text
// order): searching down it runs from the from position to the to
// position, searching up from the to position to the from position. A to
// position that lies behind the from position in the search's direction
// leaves nothing to search: the span is collapsed at the from position.
struct FindSpan {
    CTextRange range;
    // The from position lies at or before the text's start (down), at or
    // after its end (up).
    bool at_boundary = false;
};

FindSpan SearchSpanOf(const FindRequest& request, const CTextRange& selection,
                      const CTextRange& text);

// Sentence and offset order, whatever the placement words.
bool IsBefore(const CTextPosition& a, const CTextPosition& b);
