/*
 * Works out which headwords a list shows by stepping through the pair's dictionaries with
 * PreviousWord and NextWord, where an empty result means there is no further word. FindHeadword
 * turns a typed word into a starting point, LinesAround, LinesFrom and LinesUpTo grow a list from
 * it, and ScrollLines slides a list that exists. The thumb functions translate between words and
 * scroll bar positions. Nothing is kept between calls; the caller owns the lines.
 */
#include "workbench/editing/word_list_lines.h"

#include <algorithm>

#include "core/char_tables.h"
#include "documents/services/language_pair_ref.h"
#include "model/access_path.h"
#include "model/trans_choice_array.h"

namespace {

// The cast to unsigned char keeps accented letters above 127 from turning negative before they are
// looked up.
std::int32_t LetterIndex(char c) {
    const unsigned char letter = LowerCaseOf(BaseLetterOf(static_cast<unsigned char>(c)));
    return static_cast<std::int32_t>(letter) - 'a';
}

} // namespace

// "casa" gives 2 * 26 + 0 = 52 and "zz" gives 25 * 26 + 25 = 675. The one-letter word "c" shares
// 52 with "ca".
std::int32_t ThumbFromWord(const CDynString& word) {
    if (word.GetLength() == 0) {
        return 0;
    }
    std::int32_t thumb = LetterIndex(word.GetStr()[0]) * 26;
    if (word.GetLength() > 1) {
        thumb += LetterIndex(word.GetStr()[1]);
    }
    return thumb;
}

// Position 79 is 3 * 26 + 1 and gives "db".
CDynString WordFromThumb(std::int32_t position) {
    const char letters[] = {static_cast<char>('a' + position / 26),
                            static_cast<char>('a' + position % 26), '\0'};
    return CDynString(letters);
}

// A partly visible line does not count: 100 pixels at 16 each give 6. A line height of zero or
// less gives 1 instead of a division by zero.
std::int32_t LineCountOf(std::int32_t height, std::int32_t line_height) {
    return line_height <= 0 ? 1 : std::max(1, height / line_height);
}

// 1 and 2 lines give 0, 5 give 1 and 10 give 4.
std::int32_t HalfLines(std::int32_t count) {
    return count > 1 ? count / 2 - 1 : count / 2;
}

Headword FindHeadword(const LanguagePairRef& pair, const CDynString& word) {
    CTransChoiceArray readings;
    pair.LookUp(word, readings);
    if (readings.GetCount() == 0) {
        // The result can be empty, when the word has no neighbour on either side.
        CDynString next = pair.NextWord(word);
        return {next.GetLength() != 0 ? next : pair.PreviousWord(word), false};
    }
    const CTransChoiceRef& reading = readings.ElementAt(0);
    CAccessPath path;
    Headword headword{reading.GetEntry(path).GetRoot(), true};
    const std::int32_t count = reading.GetCandidateCount(path);
    // Candidates count from 1, and the path's selector decides whose entry is read. The root read
    // before the loop stands if no candidate matches.
    for (std::int32_t candidate = 1; candidate <= count; ++candidate) {
        path.SetTransSelector(candidate);
        const CDynString root = reading.GetEntry(path).GetRoot();
        if (root == word) {
            headword.word = root;
            break;
        }
    }
    return headword;
}

namespace {

// Earlier words in at the top until `count` lines or the start.
void FillUpwards(const LanguagePairRef& pair, WordLines& lines, std::int32_t count) {
    while (static_cast<std::int32_t>(lines.size()) < count) {
        CDynString previous = pair.PreviousWord(lines.front());
        if (previous.GetLength() == 0) {
            return;
        }
        lines.insert(lines.begin(), previous);
    }
}

// Later words at the bottom until `count` lines or the end.
void FillDownwards(const LanguagePairRef& pair, WordLines& lines, std::int32_t count) {
    while (static_cast<std::int32_t>(lines.size()) < count) {
        CDynString next = pair.NextWord(lines.back());
        if (next.GetLength() == 0) {
            return;
        }
        lines.push_back(next);
    }
}

} // namespace

WordLines LinesAround(const LanguagePairRef& pair, const CDynString& headword, std::int32_t count) {
    WordLines lines{headword};
    // The order decides where the headword lands. For 10 lines the first call fills up to 5,
    // headword last at index 4, and the second adds later words up to 10. The third has work only
    // if the later words ran out.
    FillUpwards(pair, lines, HalfLines(count) + 1);
    FillDownwards(pair, lines, count);
    FillUpwards(pair, lines, count);
    return lines;
}

// The headword stays first even when later words run out; no earlier ones are taken to fill up.
WordLines LinesFrom(const LanguagePairRef& pair, const CDynString& headword, std::int32_t count) {
    WordLines lines{headword};
    FillDownwards(pair, lines, count);
    return lines;
}

WordLines LinesUpTo(const LanguagePairRef& pair, const CDynString& headword, std::int32_t count) {
    WordLines lines{headword};
    FillUpwards(pair, lines, count);
    return lines;
}

// The list keeps its length, since each word that comes in pushes one out at the other end. The
// neighbour is fetched before a line is dropped, so reaching the end leaves the list whole. With k
// = 3 and two earlier words left it moves two and returns true; k = 0 moves nothing.
bool ScrollLines(const LanguagePairRef& pair, WordLines& lines, std::int32_t k) {
    bool moved = false;
    if (lines.empty()) {
        return false;
    }
    for (std::int32_t step = 0; step < (k >= 1 ? k : -k); ++step) {
        if (k >= 1) {
            CDynString previous = pair.PreviousWord(lines.front());
            if (previous.GetLength() == 0) {
                break;
            }
            lines.pop_back();
            lines.insert(lines.begin(), previous);
        } else {
            CDynString next = pair.NextWord(lines.back());
            if (next.GetLength() == 0) {
                break;
            }
            lines.erase(lines.begin());
            lines.push_back(next);
        }
        moved = true;
    }
    return moved;
}

// Callers have to test for -1, because a word can be scrolled out of the lines.
std::int32_t IndexOfWord(const WordLines& lines, const CDynString& word) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == word) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}
