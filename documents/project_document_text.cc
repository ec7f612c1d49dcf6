// Plain text of a range and paragraph boundaries.

#include <algorithm>

#include "documents/mdf_text.h"
#include "documents/project_document.h"
#include "documents/sentence_codes.h"

namespace {

// What stands between two paragraphs in a plain text, before the line
// break that the paragraph code becomes.
const char kParagraphGap[] = "  ";

} // namespace

// A collapsed range gives an empty text, and sentences that cannot be read are left out without an
// error.
void CProjectDocument::GetPlainText(int kind, const CTextRange& range, CDynString& text) {
    text.Empty();
    CTextRange part = range;
    part.Normalize();
    if (part.IsCollapsed()) {
        return;
    }
    CDynString sentence_text;
    for (std::int32_t sentence = part.start.sentence; sentence <= part.end.sentence; ++sentence) {
        if (!ReadText(kind, sentence, sentence_text)) {
            continue;
        }
        const bool first = sentence == part.start.sentence;
        const bool last = sentence == part.end.sentence;
        // Offsets count the stored characters, codes included. From sentence 2, offset 5, to
        // sentence 4, offset 3, this takes 2 from its offset 5 on, all of 3 and the first three
        // characters of 4.
        const std::uint32_t from =
            first ? static_cast<std::uint32_t>(std::max(part.start.offset, 0)) : 0;
        const std::uint32_t to = last ? static_cast<std::uint32_t>(std::max(part.end.offset, 0))
                                      : sentence_text.GetLength();
        if (!first && IsParagraphStart(sentence_text)) {
            text.Append(kParagraphGap);
        }
        StripCodes(sentence_text, from, to, text);
    }
    // Escapes are resolved only after the codes are gone; done earlier, an escaped '<' would look
    // to StripCodes like the start of a code.
    UnescapeText(text);
}

void CProjectDocument::MoveToParagraph(int kind, CTextPosition& position, bool forward) {
    const std::int32_t last = GetCount() - 1;
    if (last < 0) {
        return;
    }
    std::int32_t sentence = std::clamp(position.sentence, 0, last);
    if (forward) {
        // From inside a sentence the search begins with the next one; at offset 0 the sentence
        // itself may be the answer. If no paragraph follows, the last sentence is taken.
        if (position.offset != 0) {
            if (sentence == last) {
                return;
            }
            ++sentence;
        }
        CDynString text;
        while (sentence < last && !(ReadText(kind, sentence, text) && IsParagraphStart(text))) {
            ++sentence;
        }
    } else {
        // Stepping back from offset 0 lets repeated moves go on to earlier paragraphs.
        if (position.offset == 0 && sentence > 0) {
            --sentence;
        }
        sentence = std::max(ParagraphSentence(kind, sentence), 0);
    }
    position = CTextPosition{sentence, 0};
}

void CProjectDocument::ParagraphStart(int kind, CTextRange& range) {
    range.Normalize();
    MoveToParagraph(kind, range.start, false);
}

// Takes a negative offset, so that IsWholeWord can ask for the character before a match at 0 and
// get '\0', which counts as a boundary.
char CProjectDocument::CharAt(const CDynString& text, std::int32_t offset) {
    return offset < 0 ? '\0' : text.CharAt(static_cast<std::uint32_t>(offset));
}
