// Words: the word at a position and the next word.

#include <algorithm>

#include "documents/mdf_text.h"
#include "documents/project_document.h"
#include "documents/sentence_codes.h"
#include "documents/word_delimiters.h"

namespace {

// The typographic apostrophe '’' of Windows-1252.
constexpr char kRightSingleQuote = '\x92';

// A word as the panes look it up: '’' written as a plain apostrophe, so
// that "l’homme" and "l'homme" are the same word, and no apostrophe at its
// end ("students'" is "students").
void CleanUpWord(CDynString& word) {
    for (std::uint32_t i = 0; i < word.GetLength(); ++i) {
        if (word.CharAt(i) == kRightSingleQuote) {
            word.SetAt(i, '\'');
        }
    }
    word.TrimRight('\'');
}

// The end of the word that begins at `start`: the next delimiter, except a
// period with more of the word behind it (a dotted abbreviation).
std::uint32_t WordEnd(const CDynString& text, std::uint32_t start) {
    std::uint32_t end = start;
    while (end < text.GetLength()) {
        const char c = text.CharAt(end);
        const char next = CProjectDocument::CharAt(text, static_cast<std::int32_t>(end) + 1);
        const bool inner_period = c == '.' && next != '\0' && next != ' ' && next != '<';
        if (IsWordDelimiter(c) && !inner_period) {
            break;
        }
        ++end;
    }
    return end;
}

// From `offset` on, the first character that is no delimiter and stands
// outside the codes and escapes (those of '\', '<' and '>', which are
// delimiters); the length of the text when there is none.
std::uint32_t NextWordStart(const CDynString& text, std::uint32_t offset) {
    while (!SkipCodes(text, offset, true)) {
        if (IsMdfEscapeAt(text, offset)) {
            offset += kMdfEscapeLength;
        } else if (IsWordDelimiter(text.CharAt(offset))) {
            ++offset;
        } else {
            return offset;
        }
    }
    return offset;
}

// Whether the word that reaches `offset` from behind ends there: a
// delimiter or an escape stands before it.
bool IsWordStart(const CDynString& text, std::uint32_t offset) {
    return offset == 0 || IsWordDelimiter(text.CharAt(offset - 1)) ||
           (offset >= kMdfEscapeLength && IsMdfEscapeAt(text, offset - kMdfEscapeLength));
}

} // namespace

CDynString CProjectDocument::WordAt(int kind, const CTextPosition& position, CTextRange& range) {
    range = CTextRange::At(position);
    AdjustRangeEnds(kind, range);
    CDynString text;
    if (!ReadText(kind, range.start.sentence, text)) {
        return CDynString();
    }
    std::uint32_t offset =
        std::min(static_cast<std::uint32_t>(std::max(range.start.offset, 0)), text.GetLength());
    std::uint32_t behind_blanks = offset;
    while (text.CharAt(behind_blanks) == ' ') {
        ++behind_blanks;
    }
    if (text.CharAt(behind_blanks) != '<') {
        offset = behind_blanks;
    }
    std::uint32_t start = offset;
    while (!IsWordStart(text, start)) {
        --start;
    }
    std::uint32_t end = offset;
    while (end < text.GetLength() && !IsWordDelimiter(text.CharAt(end))) {
        ++end;
    }
    const std::int32_t sentence = range.start.sentence;
    range = CTextRange(CTextPosition{sentence, static_cast<std::int32_t>(start)},
                       CTextPosition{sentence, static_cast<std::int32_t>(end)});
    CDynString word = MdfSlice(text, start, end - start);
    CleanUpWord(word);
    return word;
}

bool CProjectDocument::NextWord(int kind, CTextRange& range, CDynString& word) {
    CTextRange caret = range;
    caret.Normalize();
    caret.start = caret.end;
    AdjustRangeEnds(kind, caret);
    std::int32_t sentence = caret.end.sentence;
    std::uint32_t offset = static_cast<std::uint32_t>(std::max(caret.end.offset, 0));
    CDynString text;
    while (true) {
        if (!ReadText(kind, sentence, text)) {
            return false;
        }
        offset = NextWordStart(text, offset);
        if (offset < text.GetLength()) {
            break;
        }
        ++sentence;
        offset = 0;
    }
    std::uint32_t end = WordEnd(text, offset);
    if (text.CharAt(end) == '.' && IsAbbreviation(MdfSlice(text, offset, end + 1 - offset))) {
        ++end;
    }
    range = CTextRange(CTextPosition{sentence, static_cast<std::int32_t>(offset)},
                       CTextPosition{sentence, static_cast<std::int32_t>(end)});
    word = MdfSlice(text, offset, end - offset);
    CleanUpWord(word);
    return true;
}
