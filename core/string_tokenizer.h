#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// Cuts a text into tokens at delimiter characters, in one of two ways:
// NextToken steps through the tokens, each single delimiter ending one (two
// delimiters in a row give an empty token); GetToken picks the n-th token,
// runs of delimiters counting as one.
class CStringTokenizer {
public:
    CStringTokenizer() = default;
    // Shares both strings; `delimiters` is the set of delimiter characters.
    // The position starts at 0.
    CStringTokenizer(const CDynString& text, const CDynString& delimiters)
        : text_(text), delimiters_(delimiters) {}

    // Sets `token` to the text from the position up to the next delimiter
    // (empty when a delimiter stands at the position) and moves the position
    // past that delimiter. False, with `token` empty, once the position has
    // reached the end of the text; a final delimiter thus gives no empty
    // token after it.
    bool NextToken(CDynString& token);

    // The n-th token counting from 1, runs of delimiters skipped; the empty
    // string when there are fewer than n tokens or n is 0. The position is
    // neither used nor changed.
    CDynString GetToken(std::uint32_t n) const;

    // The character at the position when it is a delimiter, a blank
    // otherwise (also at the end of the text).
    char GetDelimiter() const;

private:
    bool IsDelimiter(char c) const { return delimiters_.ContainsChar(c, CDynString::kExact, 0); }

    CDynString text_;
    CDynString delimiters_;
    // Not limited to 8 bits: a text of any length is stepped through to
    // its end.
    std::uint32_t position_ = 0;
};
