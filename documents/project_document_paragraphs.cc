// Paragraphs: breaking, formatting, joining and merging them; the accent
// key.

#include <algorithm>

#include "core/language_table.h"
#include "documents/mdf_text.h"
#include "documents/project_document.h"
#include "documents/sentence_codes.h"

namespace {

// The smallest indent the merge of paragraphs starts from.
constexpr std::uint32_t kNoIndent = 32767;

// The length of the first code of `text`.
std::uint32_t FirstCodeLength(const CDynString& text) {
    // Without a '>' the scan runs to the end, and the minimum below keeps the result at the length
    // instead of one past it: "<pa1>x" gives 5, "abc" gives 3, an empty text 0.
    std::uint32_t position = 0;
    while (position < text.GetLength() && text.CharAt(position) != '>') {
        ++position;
    }
    return std::min(position + 1, text.GetLength());
}

// The position behind the first code of `text` (a paragraph code) and the
// blanks after it.
std::uint32_t ContentAfterLead(const CDynString& text) {
    std::uint32_t position = FirstCodeLength(text);
    while (position < text.GetLength() && text.CharAt(position) == ' ') {
        ++position;
    }
    return position;
}

// `text` with its first code replaced by `code`.
CDynString WithFirstCode(const CDynString& text, const CDynString& code) {
    const std::uint32_t length = FirstCodeLength(text);
    CDynString replaced = code;
    replaced.Append(MdfSlice(text, length, text.GetLength() - length));
    return replaced;
}

// Whether a sentence boundary between `text` and a next sentence stays
// whatever the next one holds: `text` ends (trailing blanks aside) with a
// sentence mark or a tab, a period counting only when `is_abbreviation`
// refuses the word before it.
template <typename IsAbbreviation>
bool EndKeepsBoundary(const CDynString& text, IsAbbreviation is_abbreviation) {
    std::uint32_t last = text.GetLength();
    while (last > 0 && text.CharAt(last - 1) == ' ') {
        --last;
    }
    // An empty or all-blank text holds no boundary, so JoinSentences may run it together with the
    // next sentence.
    if (last == 0) {
        return false;
    }
    const char c = text.CharAt(last - 1);
    if (c == '.') {
        return !is_abbreviation(WordEndingAt(text, last - 1));
    }
    return IsSentenceMark(c) || c == '\t';
}

} // namespace

// Cuts the source sentence in two at the start of `range`, once the text in the range is deleted.
// The head stays in its sentence, and the tail goes into a new one behind a derived paragraph
// code. On success `range` is collapsed to the place just behind that code.
bool CProjectDocument::SplitParagraph(int kind, CTextRange& range, const CMdfCodeList& format) {
    bool keep_quote = false;
    if (kind != kTextSource || !PrepareEdit(kind, range, keep_quote)) {
        return false;
    }
    // The code is derived and the undo copies are made before the deletion, so that a failure of
    // either returns with the range still undeleted.
    const CDynString code = DerivedParagraphCode(ParagraphLead(kind, range.start.sentence), format);
    if (code.GetLength() == 0 || !PushUndo(kind, range)) {
        return false;
    }
    // The sentence where the edit began is noted before the deletion, for FinishEdit; the caret is
    // read from `range` after it.
    const std::int32_t first = range.start.sentence;
    DeleteExtendedRange(kind, range, keep_quote);
    const CTextPosition caret = range.start;
    CDynString text;
    if (!ReadText(kind, caret.sentence, text)) {
        return false;
    }
    const std::uint32_t offset =
        std::min(static_cast<std::uint32_t>(caret.offset), text.GetLength());
    CDynString tail = code;
    tail.Append(MdfSlice(text, offset, text.GetLength() - offset));
    // The limit counts the new code too and is tested before the sentence is cut, so a tail that
    // is too long leaves it whole. FinishEdit still runs, because the deletion has already taken
    // place.
    if (tail.GetLength() > kMaxSentenceLength) {
        FinishEdit(first, first, caret);
        SetErrorOnce(kDocumentSourceTooLong);
        return false;
    }
    // With the caret at the end of the text the head is the whole text and needs no storing; the
    // new sentence then holds the code alone.
    if (offset < text.GetLength()) {
        StoreText(kind, caret.sentence, MdfSlice(text, 0, offset));
    }
    if (!InsertSentence(caret.sentence, tail)) {
        FinishEdit(first, first, caret);
        return false;
    }
    // The new code pushes the tail to the right, so tracking needs its length as well as the cut:
    // with a cut at 12 and a code of 10 characters, old offset 15 becomes offset 13 of the next
    // sentence.
    TrackSplit(caret.sentence, static_cast<std::int32_t>(offset),
               static_cast<std::int32_t>(code.GetLength()));
    const CTextPosition behind{caret.sentence + 1, static_cast<std::int32_t>(code.GetLength())};
    FinishEdit(first, caret.sentence + 1, behind);
    range = CTextRange::At(behind);
    return true;
}

// Gives every sentence of the range whose source opens a paragraph a code derived from its own
// present one and `format`; the others are passed over. The source decides this whatever `kind`
// is. A failure midway keeps the changes made so far.
bool CProjectDocument::ApplyParagraphFormat(int kind, const CTextRange& range,
                                            const CMdfCodeList& format) {
    CTextRange span = range;
    if (!PrepareRange(kind, span)) {
        return false;
    }
    for (std::int32_t i = span.start.sentence; i <= span.end.sentence; ++i) {
        if (!Seek(i)) {
            return false;
        }
        const CDynString source = Current()->source;
        if (!IsParagraphStart(source)) {
            continue;
        }
        const CDynString code = DerivedParagraphCode(source, format);
        // Seeking again makes sure that Current() is sentence `i` for the writes below, wherever
        // deriving the code left the document.
        if (code.GetLength() == 0 || !Seek(i)) {
            return false;
        }
        // The translation keeps its paragraph code in step with the source,
        // and stays.
        CProjectSentence& sentence = *Current();
        sentence.source = WithFirstCode(source, code);
        // The test guards the translation's text: WithFirstCode drops everything up to the first
        // '>', and without one the whole text, so "Hola" would be lost.
        if (IsParagraphStart(sentence.translation)) {
            sentence.translation = WithFirstCode(sentence.translation, code);
        }
        SetModified();
    }
    return true;
}

bool CProjectDocument::JoinSentences(int kind, CTextRange& range) {
    if (kind != kTextSource || !PrepareRange(kind, range)) {
        return false;
    }
    auto is_abbreviation = [this](const CDynString& word) { return IsAbbreviation(word); };
    CDynString text;
    CDynString next;
    std::int32_t sentence = range.start.sentence;
    // After a join `sentence` stays where it is, so the longer text is tested against its new
    // neighbour. If nothing separates sentences 4, 5 and 6, then 4 takes in both and the end of
    // the range goes from 6 to 4.
    while (sentence < range.end.sentence) {
        if (!ReadText(kind, sentence, text) || !ReadText(kind, sentence + 1, next)) {
            return false;
        }
        if (IsParagraphStart(next) || EndKeepsBoundary(text, is_abbreviation)) {
            ++sentence;
            continue;
        }
        // Both sides lose their blanks at the joint and get a single one: "one " and " two" become
        // "one two", with `joint` at 4, where the second text begins.
        text.TrimRight(' ');
        const std::int32_t joint = static_cast<std::int32_t>(text.GetLength()) + 1;
        next.TrimLeft(' ');
        text.AppendChar(' ');
        text.Append(next);
        if (!RemoveSentence(sentence + 1) || !StoreText(kind, sentence, text)) {
            return false;
        }
        ShiftTrackedSentences(sentence + 1, -1);
        for (CTextPosition* tracked : {&tracked_.start, &tracked_.end}) {
            if (tracked->sentence == sentence + 1) {
                *tracked = CTextPosition{sentence, joint + tracked->offset};
            }
        }
        --range.end.sentence;
    }
    // The loop ends on the last sentence of the shrunken range, and the range now reaches to the
    // end of its text.
    if (ReadText(kind, sentence, text)) {
        range.end.offset = static_cast<std::int32_t>(text.GetLength());
    }
    return true;
}

// Strips the leads of the later paragraphs in the range and leaves the joining to JoinSentences.
// With "<pa1>One", "<pa1>two" and "<pa1>  Three" the contents start at 5, 5 and 7, so `indent` is
// 5: the second becomes "two" and can join, the third "<pa1>Three" and stays a paragraph.
bool CProjectDocument::MergeParagraphs(int kind, CTextRange& range) {
    if (kind != kTextSource || !PrepareRange(kind, range)) {
        return false;
    }
    std::uint32_t indent = kNoIndent;
    CDynString text;
    for (std::int32_t i = range.start.sentence; i <= range.end.sentence; ++i) {
        if (ReadText(kind, i, text) && IsParagraphStart(text)) {
            const std::uint32_t content = ContentAfterLead(text);
            // A paragraph without content does not count. A bare "<pa1>" would otherwise set the
            // indent to 5, and paragraphs whose text starts at 7 would all keep their codes.
            if (content < text.GetLength()) {
                indent = std::min(indent, content);
            }
        }
    }
    for (std::int32_t i = range.start.sentence + 1; i <= range.end.sentence; ++i) {
        if (!ReadText(kind, i, text) || !IsParagraphStart(text)) {
            continue;
        }
        const std::uint32_t content = ContentAfterLead(text);
        // Empty paragraphs keep their code, and so still part the text before them from what
        // follows.
        if (content >= text.GetLength()) {
            continue;
        }
        const std::uint32_t code = FirstCodeLength(text);
        // At the smallest indent the code goes along with its blanks; a deeper paragraph loses
        // only the blanks behind the code.
        const std::uint32_t from = content == indent ? 0 : code;
        text.Delete(from, content - from);
        if (!StoreText(kind, i, text)) {
            return false;
        }
        ShiftTracked(i, static_cast<std::int32_t>(from),
                     -static_cast<std::int32_t>(content - from));
    }
    return JoinSentences(kind, range);
}

bool CProjectDocument::CycleAccent(int kind, const CTextPosition& position) {
    CDynString text;
    // The character to change stands before the position, so offset 0 has none, and an offset past
    // the text is refused.
    if (position.offset <= 0 || !ReadText(kind, position.sentence, text) ||
        static_cast<std::uint32_t>(position.offset) > text.GetLength()) {
        return false;
    }
    std::int32_t source = 0;
    std::int32_t target = 0;
    GetLanguagePair(source, target);
    const CDynString variants = GetLanguageCharMap(source);
    const std::uint32_t at = static_cast<std::uint32_t>(position.offset) - 1;
    std::uint16_t found = 0;
    // The character gives way to the one after it in the map: with "eéè", 'e' turns into 'é' and
    // 'é' into 'è'. The last one has no successor and is left alone, as is a character the map
    // lacks.
    if (!variants.FindChar(text.CharAt(at), found, CDynString::kExact, 0) ||
        found + 1u >= variants.GetLength()) {
        return false;
    }
    text.SetAt(at, variants.CharAt(found + 1u));
    return StoreText(kind, position.sentence, text);
}
