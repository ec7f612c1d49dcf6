#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// A sentence of a line: its text from `begin` up to `end`, without the
// blanks around it.
struct SentenceSpan {
    std::size_t begin = 0;
    std::size_t end = 0;

    bool operator==(const SentenceSpan&) const = default;
};

// The sentences of a line, found by its tokens: one ends after a ".", "!"
// or "?" and after a word's period unless the word is an abbreviation,
// together with the marks and closing quotes or brackets that follow, when
// another token comes after them. A line of blanks has no sentence.
//
// `text` is in the engine's text (Windows-1252) without NUL; `isAbbreviation`
// answers for a word with its period ("Mr.").
std::vector<SentenceSpan>
SplitSentences(const std::string& text,
               const std::function<bool(const std::string&)>& isAbbreviation);
