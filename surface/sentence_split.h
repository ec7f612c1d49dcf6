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

// The most tokens of a sentence: far more than a sentence of any text holds,
// and a bound on the engine's work for one, which grows faster than its
// length.
constexpr std::size_t kMaxSentenceTokens = 1024;

// The sentences of a line, or of a text whose line ends count as blanks,
// found by its tokens: one ends after a ".", "!" or "?" and after a word's
// period unless the word is an abbreviation, together with the marks and
// closing quotes or brackets that follow, when another token comes after
// them. A sentence also ends after its kMaxSentenceTokens-th token, so that
// no text, however long and whatever its marks, gives the engine a longer
// one. A text of blanks has no sentence.
//
// `text` is in the engine's text (Windows-1252) without NUL; `isAbbreviation`
// answers for a word with its period ("Mr.").
std::vector<SentenceSpan>
SplitSentences(const std::string& text,
               const std::function<bool(const std::string&)>& isAbbreviation);
