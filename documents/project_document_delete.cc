// Deleting characters and ranges.

#include <algorithm>

#include "documents/mdf_text.h"
#include "documents/project_document.h"
#include "documents/sentence_codes.h"

namespace {

// True when `text`, trailing blanks aside, ends with a sentence mark.
bool EndsWithSentenceMark(const CDynString& text) {
    // Trimming works on a copy, so the caller's text keeps its blanks. Text of nothing but blanks
    // trims to length 0 and gives false.
    CDynString trimmed = text;
    trimmed.TrimRight(' ');
    const std::uint32_t length = trimmed.GetLength();
    return length > 0 && IsSentenceMark(trimmed.CharAt(length - 1));
}

std::uint32_t Clamped(std::int32_t offset, const CDynString& text) {
    // Negative offsets become 0 before the cast, which would otherwise turn them into huge
    // unsigned values.
    return std::min(static_cast<std::uint32_t>(std::max(offset, 0)), text.GetLength());
}

} // namespace

// Deleting in the source joins the sentences into the first one, while a translation keeps them
// all. Callers must ask before DeleteExtendedRange, which collapses the range and so loses its
// end.
std::int32_t CProjectDocument::LastSentenceAfterDelete(int kind, const CTextRange& range) {
    return kind == kTextTranslation ? range.end.sentence : range.start.sentence;
}

// Widens a deletion that starts at a sentence mark, when only a closing quote and blanks follow,
// up to the start of the next sentence. Without its mark the sentence no longer ends there, so the
// two are joined. In `"Go!"` a range from 3 to 4 takes the mark alone; it then ends at offset 0 of
// the next sentence, with `keep_quote` set.
void CProjectDocument::ExtendOverClosingQuote(int kind, CTextRange& range, bool& keep_quote) {
    keep_quote = false;
    const std::int32_t sentence = range.start.sentence;
    CDynString text;
    // The last sentence has none after it to join, and a range over several sentences already
    // joins them.
    if (range.end.sentence != sentence || sentence + 1 >= GetCount() ||
        !ReadText(kind, sentence, text)) {
        return;
    }
    const std::uint32_t mark = Clamped(range.start.offset, text);
    const std::uint32_t length = text.GetLength();
    if (mark >= length || !IsSentenceMark(text.CharAt(mark))) {
        return;
    }
    std::uint32_t quote = mark + 1;
    while (quote < length && text.CharAt(quote) == ' ') {
        ++quote;
    }
    std::uint32_t end = quote + 1;
    while (end < length && text.CharAt(end) == ' ') {
        ++end;
    }
    // Only a quote that ends the sentence: the widened range must hold no
    // text the caller did not select.
    if (quote >= length || text.CharAt(quote) != '"' || end < length) {
        return;
    }
    // This compares the caller's own end, so it must run before the next line replaces it. True
    // means that the quote was not selected and has to be put back.
    keep_quote = Clamped(range.end.offset, text) == mark + 1;
    range.end = CTextPosition{sentence + 1, 0};
}

bool CProjectDocument::DeleteRange(int kind, CTextRange& range) {
    bool keep_quote = false;
    return PrepareEdit(kind, range, keep_quote) && DeleteExtendedRange(kind, range, keep_quote);
}

// Removes the text but puts the character codes found in it back, then collapses `range` to the
// caret. A collapsed range returns false with nothing changed; TypeChar and Paste rely on that and
// ignore the result.
bool CProjectDocument::DeleteExtendedRange(int kind, CTextRange& range, bool keep_quote) {
    if (range.IsCollapsed() || (kind != kTextSource && kind != kTextTranslation)) {
        return false;
    }
    const std::int32_t first = range.start.sentence;
    const std::int32_t last = range.end.sentence;
    CDynString text;
    if (!ReadText(kind, first, text)) {
        return false;
    }
    const std::uint32_t start = Clamped(range.start.offset, text);
    // The clamped offset is written back because the tracking and the final caret are both
    // computed from `range`.
    range.start.offset = static_cast<std::int32_t>(start);
    CDynString kept = MdfSlice(text, 0, start);
    CDynString codes;
    if (first == last) {
        // An end before the start is raised to it, so the length of the removed stretch cannot
        // wrap below zero.
        const std::uint32_t end = std::max(start, Clamped(range.end.offset, text));
        CollectCharacterCodes(text, start, end, codes);
        kept.Append(codes);
        kept.Append(MdfSlice(text, end, text.GetLength() - end));
        // An emptied translation is stored as a marker, not as empty text. TypeChar and
        // InsertTranslation turn the marker back into empty text before they add to it.
        if (kind == kTextTranslation && kept.GetLength() == 0) {
            kept = kEmptiedTranslation;
        }
        StoreText(kind, first, kept);
        TrackDeletion(range, static_cast<std::int32_t>(codes.GetLength()), true);
        // The caret lands behind the codes put back: with a start of 1 and three characters of
        // codes, it goes to 4.
        range = CTextRange::At(CTextPosition{
            first, range.start.offset + static_cast<std::int32_t>(codes.GetLength())});
        return true;
    }

    if (kind == kTextTranslation) {
        CDynString last_codes;
        // No translation sentence is removed, so the numbering stays as it was. A range from
        // offset 5 of sentence 2 to offset 3 of sentence 4 clears the end of 2, all of 3 and the
        // first three characters of 4.
        for (std::int32_t i = first; i <= last; ++i) {
            if (!ReadText(kind, i, text)) {
                return false;
            }
            const std::uint32_t from = i == first ? start : 0;
            const std::uint32_t to = i == last ? Clamped(range.end.offset, text) : text.GetLength();
            CDynString left = i == first ? MdfSlice(text, 0, from) : CDynString();
            CDynString removed_codes;
            CollectCharacterCodes(text, from, to, removed_codes);
            left.Append(removed_codes);
            if (i == last) {
                left.Append(MdfSlice(text, to, text.GetLength() - to));
                last_codes = removed_codes;
            }
            if (left.GetLength() == 0) {
                left = kEmptiedTranslation;
            }
            StoreText(kind, i, left);
        }
        TrackDeletion(range, static_cast<std::int32_t>(last_codes.GetLength()), false);
        range = CTextRange::At(range.start);
        return true;
    }

    // The quote goes in before the codes, directly behind the kept text, and is counted in
    // `put_back` below.
    if (keep_quote) {
        kept.AppendChar('"');
    }
    CollectCharacterCodes(text, start, text.GetLength(), kept);
    CDynString tail;
    // All the sentences are read before the first is removed, so a failed read leaves the
    // document's text as it was.
    for (std::int32_t i = first + 1; i <= last; ++i) {
        if (!ReadText(kind, i, text)) {
            return false;
        }
        const std::uint32_t to = i == last ? Clamped(range.end.offset, text) : text.GetLength();
        CollectCharacterCodes(text, 0, to, kept);
        if (i == last) {
            tail = MdfSlice(text, to, text.GetLength() - to);
        }
    }
    // Measured before the tail is appended, so that it counts only the quote and the codes: a
    // start of 10 and a kept length of 14 give 4.
    const std::int32_t put_back = static_cast<std::int32_t>(kept.GetLength() - start);
    kept.Append(tail);
    for (std::int32_t i = first + 1; i <= last; ++i) {
        // The index stays the same because each removal moves the following sentences down by one.
        // Joining 2 to 4 removes sentence 3 twice.
        if (!RemoveSentence(first + 1)) {
            return false;
        }
    }
    StoreText(kind, first, kept);
    TrackDeletion(range, put_back, true);
    range = CTextRange::At(range.start);
    return true;
}

// Turns a bare caret into the range that Delete (`forward`) or Backspace removes. False means that
// there is nothing to remove in that direction or that a text could not be read.
bool CProjectDocument::WidenCaret(int kind, CTextRange& range, bool forward, bool& whole_escape) {
    whole_escape = false;
    const CTextPosition caret = range.start;
    CDynString text;
    if (!ReadText(kind, caret.sentence, text)) {
        return false;
    }
    std::uint32_t offset = Clamped(caret.offset, text);
    if (forward) {
        // An escape stands for one character, so it is taken whole; removing a part would leave a
        // broken escape in the text.
        if (IsMdfEscapeAt(text, offset)) {
            whole_escape = true;
            range.end =
                CTextPosition{caret.sentence, static_cast<std::int32_t>(offset + kMdfEscapeLength)};
            return true;
        }
        if (offset == 0 && IsParagraphStart(text)) {
            offset = kParagraphCodeLength;
        }
        const bool at_end = SkipCodes(text, offset, true);
        // The start moves past the skipped codes as well, which keeps them outside the range.
        range.start = CTextPosition{caret.sentence, static_cast<std::int32_t>(offset)};
        if (!at_end) {
            range.end = CTextPosition{caret.sentence, static_cast<std::int32_t>(offset + 1)};
            return true;
        }
        CDynString next;
        if (!ReadText(kind, caret.sentence + 1, next)) {
            return false;
        }
        // At the end of a sentence Delete joins the next one. The range runs over that one's
        // paragraph code, and over an opening quote if this sentence ends with a mark.
        std::uint32_t into = IsParagraphStart(next) ? kParagraphCodeLength : 0;
        if (into < next.GetLength() && next.CharAt(into) == '"' && EndsWithSentenceMark(text)) {
            ++into;
        }
        range.end = CTextPosition{caret.sentence + 1, static_cast<std::int32_t>(into)};
        return true;
    }
    // The length is tested first because the unsigned subtraction would wrap near the start of the
    // sentence.
    if (offset >= kMdfEscapeLength && IsMdfEscapeAt(text, offset - kMdfEscapeLength)) {
        range.start =
            CTextPosition{caret.sentence, static_cast<std::int32_t>(offset - kMdfEscapeLength)};
        return true;
    }
    if (!SkipCodes(text, offset, false)) {
        // Only the start moves. Codes between it and the caret fall inside the range, and
        // DeleteExtendedRange puts them back.
        range.start = CTextPosition{caret.sentence, static_cast<std::int32_t>(offset - 1)};
        return true;
    }
    // At the start of a sentence: Backspace joins it to the one before.
    CDynString previous;
    if (caret.sentence <= 1 || !ReadText(kind, caret.sentence - 1, previous)) {
        return false;
    }
    range.start =
        CTextPosition{caret.sentence - 1, static_cast<std::int32_t>(previous.GetLength())};
    return true;
}

bool CProjectDocument::DeleteChar(int kind, CTextRange& range, bool forward) {
    bool whole_escape = false;
    // A selection is deleted as it stands; WidenCaret runs only for a collapsed range.
    if (!PrepareRange(kind, range) ||
        (range.IsCollapsed() && !WidenCaret(kind, range, forward, whole_escape))) {
        return false;
    }
    bool keep_quote = false;
    // The undo step is pushed after PrepareEdit, so it records the range in its final extent, and
    // before the text changes.
    if (!PrepareEdit(kind, range, keep_quote) || range.IsCollapsed() || !PushUndo(kind, range)) {
        return false;
    }
    const std::int32_t first = range.start.sentence;
    const std::int32_t last = LastSentenceAfterDelete(kind, range);
    DeleteExtendedRange(kind, range, keep_quote);
    FinishEdit(first, last, range.start);
    if (whole_escape) {
        UpdateUndoStartRange(range);
    }
    return true;
}
