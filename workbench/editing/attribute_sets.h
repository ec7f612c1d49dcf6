#pragma once

#include <functional>
#include <vector>

#include "rulelang/vocabulary/attr_spec_list.h"

// What the attributes dialog makes of one of its two lists: the list as it
// opened (`opened`), the grid's boxes in that state when it opened
// (`gridBefore`), the attributes typed in its text field (`typed`) and the
// grid's boxes in that state on OK (`gridAfter`). What was added in the
// text or the grid comes in, what was taken out of either goes:
// (opened ∪ gridBefore ∪ (typed − opened) ∪ (gridAfter − gridBefore))
//   − (opened − typed) − (gridBefore − gridAfter).
CAttrSpecList EditedAttributeSet(const CAttrSpecList& opened, const CAttrSpecList& gridBefore,
                                 const CAttrSpecList& typed, const CAttrSpecList& gridAfter);

// The attributes dialog over a common and a varied list: true on OK, the
// lists then holding its results.
using AttributeListsDialog = std::function<bool(CAttrSpecList& common, CAttrSpecList& varied)>;

// Edits the attributes of a section's lines at once: the attributes every
// line has are common, those only some have are varied (both sorted for
// the dialog). On OK every line loses the old common attributes, takes the
// new ones and loses the varied ones the dialog dropped, and is sorted; a
// varied attribute left as it was stays on the lines that had it. False,
// the lines untouched, when the dialog is cancelled or there is no line.
bool EditSectionAttributes(const std::vector<CAttrSpecList*>& lines,
                           const AttributeListsDialog& dialog);
// Edits one line's attributes: the common list is the line's (sorted), the
// varied one empty; on OK the line takes the result, sorted.
bool EditLineAttributes(CAttrSpecList& line, const AttributeListsDialog& dialog);
