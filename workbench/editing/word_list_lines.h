#pragma once

#include <cstdint>
#include <vector>

#include "core/dyn_string.h"

class LanguagePairRef;

// The positioning of the word list: which headwords a view of a number of
// lines shows, walked over the pair's dictionaries, and the scroll bar's
// two-letter thumb. No window is involved; the view draws what these give.

// The thumb's range: the two-letter words "aa" (0) to "zz" (675) and one
// beyond.
constexpr std::int32_t kThumbMax = 676;

// (f(first) - 'a') * 26 + (f(second) - 'a'), f folding a letter to lower
// case without its accent; a one-letter word counts only its first letter,
// an empty word gives 0.
std::int32_t ThumbFromWord(const CDynString& word);
// The two letters 'a' + position / 26 and 'a' + position % 26.
CDynString WordFromThumb(std::int32_t position);

// The lines a view shows: its height in whole lines, never fewer than one.
std::int32_t LineCountOf(std::int32_t height, std::int32_t line_height);
// The line of the headword among `count`: count / 2, one less above one
// line, so that two lines show the headword on the first.
std::int32_t HalfLines(std::int32_t count);

struct Headword {
    CDynString word;
    // The analysis knew the word.
    bool found = false;
};

// The headword for a typed word: the first reading's root (the first
// candidate whose root equals the word exactly wins over it); without a
// reading the next headword after the word, else the previous one.
Headword FindHeadword(const LanguagePairRef& pair, const CDynString& word);

using WordLines = std::vector<CDynString>;

// `headword` with up to HalfLines(count) earlier words above it and later
// words below up to `count` lines; at the end of the dictionaries, more
// earlier words take the missing lines.
WordLines LinesAround(const LanguagePairRef& pair, const CDynString& headword, std::int32_t count);
// `headword` and the later words below it, up to `count` lines.
WordLines LinesFrom(const LanguagePairRef& pair, const CDynString& headword, std::int32_t count);
// `headword` and the earlier words above it, up to `count` lines.
WordLines LinesUpTo(const LanguagePairRef& pair, const CDynString& headword, std::int32_t count);
// Scrolls the lines by `k` words, towards earlier words for k >= 1 (each
// earlier word in at the top, the last line out), else by -k towards later
// ones; stops at the end of the dictionaries. True when a line moved.
bool ScrollLines(const LanguagePairRef& pair, WordLines& lines, std::int32_t k);
// The index of `word` among the lines, or -1.
std::int32_t IndexOfWord(const WordLines& lines, const CDynString& word);
