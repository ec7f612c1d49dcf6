/*
 * Selects and reduces the texts of one sentence and scans text for inline codes, each running from
 * a '<' to the next '>'. The scanners share CodeEnd, whose 0 marks an unclosed '<': IsCodesOnly
 * then answers false, while the others treat that '<' as an ordinary character. The body reader
 * strips the line breaks of each line it splits, and swaps marks or drops translations when a
 * record completes.
 */
#include "documents/project_sentence.h"

namespace {

// The position after the code that opens at `position`, or 0 when no '>'
// closes it.
std::uint32_t CodeEnd(const CDynString& text, std::uint32_t position) {
    // A code found ends at position 2 at the earliest ("<>" at 0), so 0 is free to mean that none
    // was found.
    for (std::uint32_t i = position + 1; i < text.GetLength(); ++i) {
        if (text.CharAt(i) == '>') {
            return i + 1;
        }
    }
    return 0;
}

// Calls `visit` with every character of `text` that stands outside its
// codes; a '<' that no '>' closes is text.
template <typename Visit> void ForEachOutsideCodes(const CDynString& text, Visit visit) {
    std::uint32_t position = 0;
    while (position < text.GetLength()) {
        const std::uint32_t end = text.CharAt(position) == '<' ? CodeEnd(text, position) : 0;
        if (end != 0) {
            position = end;
            continue;
        }
        visit(text.CharAt(position));
        ++position;
    }
}

} // namespace

bool CProjectSentence::IsTranslatable() const {
    return kind == kSentenceToTranslate || kind == kSentenceToTranslateToo;
}

// The result refers to a member of this sentence: it changes with the sentence and must not
// outlive it.
const CDynString& CProjectSentence::TextOfKind(int text_kind, bool& own) const {
    switch (text_kind) {
    case kTextSource:
        own = true;
        return source;
    case kTextTranslation:
        if (translation.GetLength() > 0) {
            own = true;
            return translation;
        }
        own = kind == kSentenceKeptAsIs;
        return source;
    case kTextQa:
        own = true;
        return qa_text;
    case kTextExtra:
        own = true;
        return extra_text;
    default:
        own = false;
        return source;
    }
}

void CProjectSentence::MakeSourceOnly(bool keep_source) {
    // An empty translation stands for the source, so it never empties one.
    if (!keep_source && translation.GetLength() > 0) {
        source = translation;
    }
    translation.Empty();
    qa_text.Empty();
}

bool IsCodesOnly(const CDynString& text) {
    std::uint32_t position = 0;
    while (position < text.GetLength()) {
        if (text.CharAt(position) != '<') {
            return false;
        }
        // "<a><b>" moves from 0 to 3 to 6 and gives true; "<a> <b>" stops at the blank at 3 and
        // gives false.
        position = CodeEnd(text, position);
        if (position == 0) {
            return false;
        }
    }
    return true;
}

bool HasVisibleText(const CDynString& text) {
    bool visible = false;
    // The cast makes bytes above 127 count as visible where char is signed and they would compare
    // as negative.
    ForEachOutsideCodes(text,
                        [&](char c) { visible = visible || static_cast<unsigned char>(c) >= '!'; });
    return visible;
}

CDynString TextWithoutCodes(const CDynString& text) {
    CDynString plain;
    ForEachOutsideCodes(text, [&](char c) { plain.AppendChar(c); });
    // Trimming comes after the codes are gone, so that a blank behind a leading code goes too:
    // "<b> word" gives "word".
    plain.TrimLeft(' ');
    plain.TrimRight(' ');
    return plain;
}

void SwapLineBreakMarks(CDynString& text) {
    // Each character is exchanged at most once, inside codes as well, so a second call restores
    // the text.
    for (std::uint32_t i = 0; i < text.GetLength(); ++i) {
        if (text.CharAt(i) == 30) {
            text.SetAt(i, 13);
        } else if (text.CharAt(i) == 13) {
            text.SetAt(i, 30);
        }
    }
}

void StripLineBreaks(CDynString& text) {
    std::uint32_t position = 0;
    while (position < text.GetLength()) {
        // Deleting brings the next character to `position`, which therefore stays where it is.
        while (position < text.GetLength() && text.CharAt(position) == '\n') {
            text.Delete(position, 1);
        }
        while (position < text.GetLength() && text.CharAt(position) == '\r') {
            text.Delete(position, 1);
        }
        // The deletions may have emptied the rest of the text, leaving no character to look at.
        if (position >= text.GetLength()) {
            break;
        }
        const std::uint32_t end = text.CharAt(position) == '<' ? CodeEnd(text, position) : 0;
        // A closed code is stepped over whole, which keeps the line breaks inside it.
        position = end != 0 ? end : position + 1;
    }
}
