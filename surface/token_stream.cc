/*
 * Hands out one text's tokens through a tokenizer handle: each call scans first, then fetches the
 * strings that scan left.
 */
#include "surface/token_stream.h"

CTokenStream::CTokenStream(const CDynString* text, bool markup)
    : text_(text), tokenizer_(markup, text) {}

bool CTokenStream::NextToken(CDynString& extra, CDynString& text, int& kind) {
    kind = tokenizer_.NextToken();
    extra = tokenizer_.TokenExtra();
    text = tokenizer_.TokenText();
    return kind != kTokenEnd;
}

void CTokenStream::Rewind() {
    tokenizer_.Reset(text_, 0);
}
