#pragma once

#include "core/dyn_string.h"
#include "surface/tokenizer_ref.h"

// The callers' entry to the main scanner: the tokens of one text, one after
// another, each with the inline tags that stood before it (markup variant).
//
// The stream keeps a pointer to the caller's text without owning it; the
// caller keeps the text alive while the stream lives, and a change between
// two calls is seen by the next one.
class CTokenStream {
public:
    // A markup stream when `markup` is set, else a plain one, over `text`
    // from its first character.
    CTokenStream(const CDynString* text, bool markup);
    CTokenStream(const CTokenStream&) = delete;
    CTokenStream& operator=(const CTokenStream&) = delete;

    // 0, or 3000 once a tokenizer body could not be made.
    std::int32_t GetStatus() const { return tokenizer_.GetStatus(); }

    // The next token: its tags in `extra`, its text in `text`, its kind
    // (TokenKind) in `kind`. False at the end of the text (kind 7, with the
    // tags that followed the last token in `extra`), and when memory ran
    // out (kind 7, both texts empty).
    bool NextToken(CDynString& extra, CDynString& text, int& kind);
    // Starts the text again from its first character.
    void Rewind();
    // The last token's text and extra.
    const CDynString& TokenText() { return tokenizer_.TokenText(); }
    const CDynString& TokenExtra() { return tokenizer_.TokenExtra(); }

private:
    const CDynString* text_;
    CTokenizerRef tokenizer_;
};
