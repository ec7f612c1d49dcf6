#pragma once

#include <cstdint>
#include <functional>

#include "core/dyn_string.h"
#include "engine/directions.h"

// The source analyzer of the direction at an index of the engine's list.
using SourceAnalyzerOf = std::function<const CWordAnalyzer*(std::uint32_t direction)>;

// The language a text is most likely written in, among the source languages
// of the directions: at most 256 tokens of the plain tokenizer are read and
// their words kept; up to 8 of the words, chosen by stepping 20113 places at
// a time round the word list, are looked up (IsKnownWord, first-word flag
// set, no filter) with the source analyzer of the first direction of each
// source language, every direction testing the same word. The language with
// the most hits wins when it leads the second by 2, or by 1 when fewer than
// 4 words were tested; ties go to the lower direction. With both
// `firstLangId` and `secondLangId` non-zero only directions from those two
// languages take part. The LANGID of the winner; 0 when the text has no
// word, no direction takes part or no language wins. `sourceAnalyzer` gives
// the source analyzer of a direction (null for none); it is asked only for
// the directions that take part, once there is a word to look up.
std::int32_t GuessLanguage(const CDirectionList& directions, const CDynString& text,
                           std::int32_t firstLangId, std::int32_t secondLangId,
                           const SourceAnalyzerOf& sourceAnalyzer);
