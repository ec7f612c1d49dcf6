// Searching the text of a pane.

#include <algorithm>
#include <optional>

#include "documents/mdf_text.h"
#include "documents/project_document.h"
#include "documents/sentence_codes.h"

namespace {

// A part [begin, end) of a sentence text.
struct Span {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
};

// The run of codes that overlaps [begin, end) of `text`, if any.
std::optional<Span> CodesOverlapping(const CDynString& text, std::uint32_t begin,
                                     std::uint32_t end) {
    std::uint32_t i = 0;
    while (i < end) {
        std::uint32_t behind = i;
        SkipCodes(text, behind, true);
        if (behind == i) {
            ++i;
            continue;
        }
        if (behind > begin) {
            return Span{i, behind};
        }
        i = behind;
    }
    return std::nullopt;
}

// Whether `offset` falls between the backslash and the last digit of an
// escape.
bool SplitsEscape(const CDynString& text, std::uint32_t offset) {
    for (std::uint32_t back = 1; back < kMdfEscapeLength && back <= offset; ++back) {
        if (IsMdfEscapeAt(text, offset - back)) {
            return true;
        }
    }
    return false;
}

// Punctuation that ends a word as a blank does: the comma, the hyphen and
// the quotation marks, straight and typographic ('‘', '’', '“', '”', '«',
// '»'), so that "casa," and "«casa»" hold the whole word "casa".
bool IsWordPunctuation(char c) {
    switch (c) {
    case ',':
    case '-':
    case '"':
    case '\'':
    case '\x91':
    case '\x92':
    case '\x93':
    case '\x94':
    case '\xAB':
    case '\xBB':
        return true;
    default:
        return false;
    }
}

// Whether `c` may stand next to a whole word: the end of the text (0),
// a control character or blank, a sentence mark or word punctuation;
// `code_side` is the character of a code that may touch the word on that
// side ('>' before it, '<' behind it).
bool IsWordBoundary(char c, char code_side) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' || c == code_side || IsSentenceMark(c) || IsWordPunctuation(c);
}

bool IsWholeWord(const CDynString& text, Span match) {
    return IsWordBoundary(
               CProjectDocument::CharAt(text, static_cast<std::int32_t>(match.begin) - 1), '>') &&
           IsWordBoundary(text.CharAt(match.end), '<');
}

// The first (`forward`) or last match of `pattern` lying wholly in
// `window` of `text`, outside its codes, cutting no escape in two, and a
// whole word when asked.
std::optional<Span> FindInSentence(const CDynString& text, const CDynString& pattern, int mode,
                                   bool whole_word, bool forward, Span window) {
    const std::uint32_t length = pattern.GetLength();
    while (window.end >= window.begin + length) {
        std::uint16_t found = 0;
        if (!text.Find(pattern, found, mode, window.begin,
                       static_cast<std::int32_t>(window.end) - 1, forward)) {
            return std::nullopt;
        }
        const Span match{window.begin + found, window.begin + found + length};
        const std::optional<Span> codes = CodesOverlapping(text, match.begin, match.end);
        if (!codes && !SplitsEscape(text, match.begin) && !SplitsEscape(text, match.end) &&
            (!whole_word || IsWholeWord(text, match))) {
            return match;
        }
        if (forward) {
            window.begin = codes ? codes->end : match.begin + 1;
        } else {
            window.end = codes ? codes->begin : match.end - 1;
        }
    }
    return std::nullopt;
}

std::uint32_t OffsetIn(const CDynString& text, std::int32_t offset) {
    return std::min(static_cast<std::uint32_t>(std::max(offset, 0)), text.GetLength());
}

} // namespace

bool CProjectDocument::Find(int kind, CTextRange& range, const CDynString& pattern, bool match_case,
                            bool whole_word, bool forward, bool within_selection) {
    const std::int32_t last_sentence = GetCount() - 1;
    if (pattern.GetLength() == 0 || last_sentence < 0) {
        return false;
    }
    CDynString stored = pattern;
    EscapeMarkup(stored);
    const int mode = match_case ? CDynString::kExact : CDynString::kIgnoreCase;
    CTextRange selection = range;
    selection.Normalize();
    // The search runs from `from` towards `to`; without a selection to
    // keep within, `to` is the end of the document in that direction.
    const CTextPosition from = forward == within_selection ? selection.start : selection.end;
    const std::optional<CTextPosition> to =
        within_selection ? std::optional(forward ? selection.end : selection.start) : std::nullopt;
    const std::int32_t first = std::clamp(from.sentence, 0, last_sentence);
    const std::int32_t last =
        to ? std::clamp(to->sentence, 0, last_sentence) : (forward ? last_sentence : 0);
    const std::int32_t step = forward ? 1 : -1;
    CDynString text;
    for (std::int32_t sentence = first; forward ? sentence <= last : sentence >= last;
         sentence += step) {
        if (!ReadText(kind, sentence, text)) {
            continue;
        }
        Span window{0, text.GetLength()};
        std::uint32_t& caret_side = forward ? window.begin : window.end;
        std::uint32_t& far_side = forward ? window.end : window.begin;
        if (sentence == from.sentence) {
            caret_side = OffsetIn(text, from.offset);
        }
        if (to && sentence == to->sentence) {
            far_side = OffsetIn(text, to->offset);
        }
        const std::optional<Span> match =
            FindInSentence(text, stored, mode, whole_word, forward, window);
        if (match) {
            range = CTextRange(CTextPosition{sentence, static_cast<std::int32_t>(match->begin)},
                               CTextPosition{sentence, static_cast<std::int32_t>(match->end)});
            return true;
        }
    }
    return false;
}
