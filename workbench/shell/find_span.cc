/*
 * Turns the from and to modes of a find step into the range to search. SearchSpanOf orders the
 * selection, has PositionOf resolve both modes, then puts the two positions in text order or
 * collapses the span.
 */
#include "workbench/shell/find_span.h"

namespace {

CTextPosition NearEnd(const CTextRange& range, bool down) {
    return down ? range.start : range.end;
}

CTextPosition FarEnd(const CTextRange& range, bool down) {
    return down ? range.end : range.start;
}

// Expects selection and text in text order; only the saved range is normalized here. A mode
// without a case of its own counts as kFindTextEnd.
CTextPosition PositionOf(std::int32_t mode, const FindRequest& request, const CTextRange& selection,
                         const CTextRange& text) {
    const bool down = request.IsDown();
    CTextRange saved = request.saved;
    saved.Normalize();
    switch (mode) {
    case kFindTextBegin:
        return NearEnd(text, down);
    case kFindStartNear:
        return NearEnd(request.new_search ? selection : saved, down);
    case kFindStartFar:
        return FarEnd(request.new_search ? selection : saved, down);
    case kFindSelectionNear:
        return NearEnd(selection, down);
    case kFindSelectionFar:
        return FarEnd(selection, down);
    default:
        return FarEnd(text, down);
    }
}

} // namespace

bool IsBefore(const CTextPosition& a, const CTextPosition& b) {
    return a.sentence != b.sentence ? a.sentence < b.sentence : a.offset < b.offset;
}

FindSpan SearchSpanOf(const FindRequest& request, const CTextRange& selection,
                      const CTextRange& text) {
    CTextRange ordered = selection;
    ordered.Normalize();
    const bool down = request.IsDown();
    const CTextPosition from = PositionOf(request.from, request, ordered, text);
    const CTextPosition to = PositionOf(request.to, request, ordered, text);
    FindSpan span;
    // Searching down from sentence 2 to sentence 1 gives a span collapsed at sentence 2. Equal
    // positions give an empty range too.
    if (down ? IsBefore(to, from) : IsBefore(from, to))
        span.range = CTextRange::At(from);
    else
        span.range = down ? CTextRange(from, to) : CTextRange(to, from);
    span.at_boundary = down ? !IsBefore(text.start, from) : !IsBefore(from, text.end);
    return span;
}
