#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// How the conversation window cuts a text into sentences and logs an
// exchange (Windows-1252 texts).

// Whether a word with its period (in upper case, "DR.") is an
// abbreviation, whose period ends no sentence.
using IsAbbreviation = std::function<bool(const std::string& word)>;

// The sentence of `text` from `position` to its delimiter (".:;!?",
// included), or to the end of the text; the position moves past it. A
// period followed by a blank ends it unless the word before it, with the
// period, is an abbreviation. Empty when the position is at the end.
std::string SplitNextSentence(std::string_view text, std::size_t& position,
                              const IsAbbreviation& is_abbreviation);

// `text` without the blanks at both ends.
std::string_view TrimBlanks(std::string_view text);

// Appends the exchange `number` to the log: two line breaks before every
// exchange but the first, then "<n>: <text>", a line break and
// "<n>: <translation>" (line breaks as CR LF).
void AppendExchange(std::string& log, int number, std::string_view text,
                    std::string_view translation);
