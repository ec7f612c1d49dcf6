#pragma once

#include "surface/tokenizer.h"
#include "surface/tokenizer_ref.h"

// The tokenizer reference of the pane layouts and of the project document's
// re-segmentation: the surface library's copy-on-write handle (one count,
// kept by the body), with the body made the holder's own on request.
//
// A holder's walk: MakeUnique, Reset to a text and an offset, then the
// scanners and TokenText until the end kind, then Release. After a
// MakeUnique that left the reference without a body (status 3000) the text
// counts as ended.
class TokenizerRef : public CTokenizerRef {
public:
    using CTokenizerRef::CTokenizerRef;

    // MakeUnique, then the body, now the reference's own; null when none
    // could be had.
    CTokenizer* UniqueBody();
};
