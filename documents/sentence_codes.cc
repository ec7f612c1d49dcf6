/*
 * Steps over, gathers and removes the inline codes of a text. Both skipping functions run the loop
 * of SkipCodesWhere and differ only in the codes they accept. CollectCharacterCodes and the ranged
 * StripCodes work from `from` up to but not including `to`, cut `to` to the text's length, and
 * append to `out` without emptying it, so a caller can gather several ranges in one string.
 */
#include "documents/sentence_codes.h"

#include "documents/mdf_code.h"
#include "documents/mdf_text.h"

namespace {

constexpr std::uint32_t kStripLimit = 31999;

// The position behind the '>' that closes the code opening at `open`; 0
// when no '>' follows.
std::uint32_t CodeEnd(const CDynString& text, std::uint32_t open) {
    for (std::uint32_t i = open + 1; i < text.GetLength(); ++i) {
        if (text.CharAt(i) == '>') {
            return i + 1;
        }
    }
    return 0;
}

// The position of the '<' that opens the code closing at `close` (a '>');
// `close` itself when no '<' stands before it.
std::uint32_t CodeStart(const CDynString& text, std::uint32_t close) {
    for (std::uint32_t i = close; i > 0; --i) {
        if (text.CharAt(i - 1) == '<') {
            return i - 1;
        }
    }
    return close;
}

// SkipCodes over the codes that `accept` takes (it sees the code's text
// from its '<').
template <typename Accept>
bool SkipCodesWhere(const CDynString& text, std::uint32_t& offset, bool forward, Accept accept) {
    // Leaves `offset` at the first place where no accepted code follows, or precedes when going
    // backward, and answers whether that is the text's end or start. Backward from 7 in "a<b><c>"
    // it moves to 4, then to 1, and gives false because of the "a".
    const std::uint32_t length = text.GetLength();
    offset = offset < length ? offset : length;
    if (forward) {
        while (offset < length && text.CharAt(offset) == '<') {
            const std::uint32_t end = CodeEnd(text, offset);
            if (end == 0 || !accept(text, offset)) {
                break;
            }
            offset = end;
        }
        return offset >= length;
    }
    while (offset > 0 && text.CharAt(offset - 1) == '>') {
        const std::uint32_t open = CodeStart(text, offset - 1);
        // CodeStart answers the position of the '>' itself when it finds no '<', which this test
        // catches.
        if (text.CharAt(open) != '<' || !accept(text, open)) {
            break;
        }
        offset = open;
    }
    return offset == 0;
}

} // namespace

bool IsParagraphStart(const CDynString& text) {
    return text.GetLength() >= 3 && text.CharAt(0) == '<' && text.CharAt(1) == 'p' &&
           text.CharAt(2) == 'a';
}

bool IsSentenceMark(char c) {
    return c == '.' || c == ':' || c == ';' || c == '\xA1' || c == '!' || c == '?';
}

bool SkipCodes(const CDynString& text, std::uint32_t& offset, bool forward) {
    return SkipCodesWhere(text, offset, forward,
                          [](const CDynString&, std::uint32_t) { return true; });
}

bool SkipCodesOfClass(const CDynString& text, std::uint32_t& offset, char class_letter,
                      bool forward) {
    return SkipCodesWhere(text, offset, forward,
                          [class_letter](const CDynString& codes, std::uint32_t open) {
                              // There is always a character behind `open`, since only closed codes
                              // get here; for "<>" it is the '>'.
                              return codes.CharAt(open + 1) == class_letter;
                          });
}

void CollectCharacterCodes(const CDynString& text, std::uint32_t from, std::uint32_t to,
                           CDynString& out) {
    to = to < text.GetLength() ? to : text.GetLength();
    for (std::uint32_t i = from; i < to; ++i) {
        if (text.CharAt(i) != '<') {
            continue;
        }
        const std::uint32_t end = CodeEnd(text, i);
        // A code that is unclosed or reaches beyond `to` ends the gathering; what was appended
        // before stays.
        if (end == 0 || end > to) {
            return;
        }
        const CDynString piece = MdfSlice(text, i, end - i);
        CMdfCode code;
        const bool parsed = code.Parse(piece) && code.GetStatus() == 0;
        // A code that cannot be parsed is kept like one of class 'c', rather than lost.
        if (!parsed || code.GetClass() == 'c') {
            out.Append(piece);
        }
        // The loop's own step adds the one taken off here.
        i = end - 1;
    }
}

void StripCodes(const CDynString& text, std::uint32_t from, std::uint32_t to, CDynString& out) {
    to = to < text.GetLength() ? to : text.GetLength();
    std::uint32_t i = from;
    // The length is tested before each step, so plain characters stop at 32000, while a paragraph
    // break added at 31999 gives 32001.
    while (i < to && out.GetLength() <= kStripLimit) {
        const std::uint32_t end = text.CharAt(i) == '<' ? CodeEnd(text, i) : 0;
        // An unclosed '<' is copied as text.
        if (end == 0) {
            out.AppendChar(text.CharAt(i));
            ++i;
            continue;
        }
        if (IsParagraphStart(MdfSlice(text, i, 3))) {
            out.Append("\r\n");
        }
        // This may pass `to` when the code crosses it, which simply ends the loop.
        i = end;
    }
}

// Works through a second string because the text is still being read while the result grows; a
// result beyond the limit is cut there.
void StripCodes(CDynString& text) {
    CDynString plain;
    StripCodes(text, 0, text.GetLength(), plain);
    text = plain;
}

// `last` belongs to the word and is not itself tested. In "<b>one two", 5 gives "one", stopped by
// the '>', and 9 gives "two", stopped by the blank.
CDynString WordEndingAt(const CDynString& text, std::uint32_t last) {
    std::uint32_t first = last;
    while (first > 0 && text.CharAt(first - 1) != ' ' && text.CharAt(first - 1) != '>') {
        --first;
    }
    return MdfSlice(text, first, last + 1 - first);
}
