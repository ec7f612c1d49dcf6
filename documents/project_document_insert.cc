// Typing, inserting and pasting text.

#include <algorithm>

#include "documents/mdf_text.h"
#include "documents/project_document.h"
#include "documents/sentence_codes.h"
#include "documents/services/tokenizer_ref.h"

namespace {

// The limit counts characters as stored, with codes and escapes included, not characters as the
// user sees them.
constexpr std::uint32_t kLimit = CProjectDocument::kMaxSentenceLength;

// What a typed character stores: '\', '<' and '>' as their escapes.
CDynString TypedText(char c) {
    // A result longer than one character tells TypeChar that the character was escaped, and such a
    // character does not break a sentence.
    CDynString text = CDynString::FromChar(c);
    EscapeMarkup(text);
    return text;
}

// `text` with every line break (a carriage return and line feed, or either
// alone) made one blank.
CDynString LineBreaksAsBlanks(const CDynString& text) {
    CDynString flat;
    for (std::uint32_t i = 0; i < text.GetLength(); ++i) {
        const char c = text.CharAt(i);
        // The line feed of a pair is skipped and the carriage return becomes the blank, so
        // "a\r\nb" gives "a b" and not two blanks.
        if (c == '\r' && i + 1 < text.GetLength() && text.CharAt(i + 1) == '\n') {
            ++i;
        }
        flat.AppendChar(c == '\r' || c == '\n' ? ' ' : c);
    }
    return flat;
}

// Cuts `text` to the limit, and further back to the start of a code or an
// escape that the limit would cut through, so that what stays reads as it
// did.
void CutToLimit(CDynString& text) {
    std::uint32_t cut = kLimit;
    // `text` must be longer than the limit, or CharAt would read past its end. The nearest bracket
    // before the cut decides: '<' means that a code is still open and the cut moves in front of
    // it, '>' that the last code is complete.
    for (std::uint32_t i = cut; i > 0; --i) {
        const char c = text.CharAt(i - 1);
        if (c == '<') {
            cut = i - 1;
        }
        if (c == '<' || c == '>') {
            break;
        }
    }
    // Looks at the last three characters kept. With a cut at 100 these are 99, 98 and 97; a
    // backslash at 98 moves the cut to 98, and one further back is taken to start a complete
    // escape.
    for (std::uint32_t i = cut; i > 0 && i + 3 > cut; --i) {
        if (text.CharAt(i - 1) == '\\') {
            cut = i - 1;
            break;
        }
    }
    text = MdfSlice(text, 0, cut);
}

} // namespace

// Replaces the selection with one character and, in the source, splits the sentence where that
// character ends it. Once the deletion has run, the exits for text over the limit still call
// FinishEdit, because the document has already changed.
bool CProjectDocument::TypeChar(int kind, CTextRange& range, char c) {
    bool keep_quote = false;
    if (!PrepareEdit(kind, range, keep_quote)) {
        return false;
    }
    // A quotation mark typed at the start of a sentence may close the one
    // before, which the step then holds too.
    CTextRange recorded = range;
    if (c == '"' && range.start.offset == 0 && range.start.sentence > 1) {
        recorded.start = CTextPosition{range.start.sentence - 1, 0};
    }
    if (!NeedsNewUndoStep() || !PushUndo(kind, recorded)) {
        return false;
    }
    const std::int32_t first = recorded.start.sentence;
    // Taken before the deletion, which collapses `range`.
    std::int32_t last = LastSentenceAfterDelete(kind, range);
    DeleteExtendedRange(kind, range, keep_quote);

    const CTextPosition typed_at = range.start;
    CTextPosition caret = typed_at;
    CDynString text;
    if (!ReadText(kind, caret.sentence, text)) {
        return false;
    }
    // The marker for an emptied translation must not stay beside the typed character, so typing
    // starts from empty text at offset 0.
    if (kind == kTextTranslation && text == kEmptiedTranslation) {
        text.Empty();
        caret.offset = 0;
    }
    bool moved_back = false;
    // Tested again here because the deletion may have moved the caret. The quote moves back only
    // if the sentence before ends with a mark, blanks aside, and it goes in behind those blanks.
    if (c == '"' && caret.offset == 0 && caret.sentence > 1) {
        CDynString previous;
        ReadText(kind, caret.sentence - 1, previous);
        CDynString trimmed = previous;
        trimmed.TrimRight(' ');
        const std::uint32_t length = trimmed.GetLength();
        if (length > 0 && IsSentenceMark(trimmed.CharAt(length - 1))) {
            caret =
                CTextPosition{caret.sentence - 1, static_cast<std::int32_t>(previous.GetLength())};
            text = previous;
            moved_back = true;
        }
    }
    const CDynString before = text;
    const CDynString typed = TypedText(c);
    const std::uint32_t offset = static_cast<std::uint32_t>(caret.offset);
    text.Insert(offset, typed);
    const std::int32_t moved = static_cast<std::int32_t>(typed.GetLength());

    // A quote that closed the sentence before ends there; the caret goes
    // back to where it was typed.
    std::uint32_t split = offset;
    // IsSentenceBreak sets `split` before the last condition reads it, so the order of these tests
    // matters. Translations are not split by typing.
    const bool breaks = kind == kTextSource && typed.GetLength() == 1 &&
                        IsSentenceBreak(text, split, c) &&
                        !(moved_back && split >= text.GetLength());
    if (!breaks) {
        if (text.GetLength() > kLimit) {
            FinishEdit(first, last, caret);
            SetErrorOnce(kind == kTextSource ? kDocumentSourceTooLong
                                             : kDocumentTranslationTooLong);
            return false;
        }
        // Reached only within the limit, so an overlong sentence is left without the typed
        // character.
        StoreText(kind, caret.sentence, text);
        ShiftTracked(caret.sentence, caret.offset, moved);
        caret.offset += moved;
        // The quote now ends the sentence before, but the caret returns to the start of the
        // sentence where the user was typing.
        if (moved_back) {
            caret = typed_at;
        }
        FinishEdit(first, last, caret);
        range = CTextRange::At(caret);
        return true;
    }

    // Typing '!' at 2 in "Hi Bob" gives "Hi! Bob" and a split at 3: the head is "Hi!" and the tail
    // " Bob".
    const CDynString head = MdfSlice(text, 0, split);
    const CDynString tail = MdfSlice(text, split, text.GetLength() - split);
    if (head.GetLength() > kLimit || tail.GetLength() > kLimit) {
        FinishEdit(first, last, caret);
        SetErrorOnce(kDocumentSourceTooLong);
        return false;
    }
    // The head is unchanged when the break falls before a character typed at the end. A blank
    // typed after "Done." splits at 5, which leaves "Done." as it was and makes " " the new
    // sentence.
    if (!(head == before)) {
        StoreText(kind, caret.sentence, head);
    }
    // The new sentence goes in behind the one named, which is why the caret below may move to
    // `caret.sentence + 1`.
    if (!InsertSentence(caret.sentence, tail)) {
        FinishEdit(first, last, caret);
        return false;
    }
    // The shift comes first because `split` is an offset in the text that already holds the typed
    // character.
    ShiftTracked(caret.sentence, caret.offset, moved);
    TrackSplit(caret.sentence, static_cast<std::int32_t>(split), 0);
    last = std::max(last, caret.sentence + 1);
    const std::uint32_t behind = offset + typed.GetLength();
    // The caret follows the typed character. It stays in the old sentence only if the split lies
    // further on, as with a mark typed in front of a closing quote.
    caret = behind >= split
                ? CTextPosition{caret.sentence + 1, static_cast<std::int32_t>(behind - split)}
                : CTextPosition{caret.sentence, static_cast<std::int32_t>(behind)};
    FinishEdit(first, last, caret);
    range = CTextRange::At(caret);
    return true;
}

bool CProjectDocument::InsertTextAt(int kind, const CDynString& text, const CTextPosition& position,
                                    CTextRange& inserted) {
    // Set before anything can fail, so that Paste has a valid caret position even when nothing
    // goes in.
    inserted = CTextRange::At(position);
    CDynString escaped = text;
    EscapeMarkup(escaped);
    if (kind == kTextTranslation) {
        return InsertTranslation(LineBreaksAsBlanks(escaped), position, inserted);
    }
    return kind == kTextSource && InsertSource(escaped, position, inserted);
}

// Inserts all of `text` or none, and into one sentence only. The lengths compared are those after
// escaping, so each '<' counts as its whole escape.
bool CProjectDocument::InsertTranslation(const CDynString& text, const CTextPosition& position,
                                         CTextRange& inserted) {
    CDynString current;
    if (!ReadText(kTextTranslation, position.sentence, current)) {
        return false;
    }
    if (current == kEmptiedTranslation) {
        current.Empty();
    }
    // Kept apart from the next test so that the error tells whether the sentence was already too
    // long or the insertion would make it so.
    if (current.GetLength() > kLimit) {
        SetErrorOnce(kDocumentTranslationTooLong);
        return false;
    }
    if (current.GetLength() + text.GetLength() > kLimit) {
        SetErrorOnce(kDocumentInsertTooLong);
        return false;
    }
    const std::uint32_t offset =
        std::min(static_cast<std::uint32_t>(std::max(position.offset, 0)), current.GetLength());
    const std::int32_t length = static_cast<std::int32_t>(text.GetLength());
    ShiftTracked(position.sentence, static_cast<std::int32_t>(offset), length);
    current.Insert(offset, text);
    if (!StoreText(kTextTranslation, position.sentence, current)) {
        return false;
    }
    inserted.start = CTextPosition{position.sentence, static_cast<std::int32_t>(offset)};
    inserted.end = CTextPosition{position.sentence, static_cast<std::int32_t>(offset) + length};
    return true;
}

// Cuts the new text into sentences together with the old text behind the caret, since the last
// inserted words may run on into it. The part before the caret is not scanned again; it simply
// opens the first sentence made.
bool CProjectDocument::InsertSource(const CDynString& text, const CTextPosition& position,
                                    CTextRange& inserted) {
    const std::int32_t sentence = position.sentence;
    CDynString current;
    if (text.GetLength() == 0 || !ReadText(kTextSource, sentence, current)) {
        return false;
    }
    std::uint32_t offset =
        std::min(static_cast<std::uint32_t>(std::max(position.offset, 0)), current.GetLength());
    // Text must not go in front of the paragraph code, so an offset within it moves to its end.
    if (offset < kParagraphCodeLength && IsParagraphStart(current)) {
        offset = kParagraphCodeLength;
    }
    const CDynString lead = ParagraphLead(kTextSource, sentence);
    const CDynString tail = MdfSlice(current, offset, current.GetLength() - offset);
    CDynString input = text;
    input.Append(tail);

    // Tracked positions on the tail go with it into the last sentence made.
    bool on_tail[2] = {false, false};
    CTextPosition* tracked[2] = {&tracked_.start, &tracked_.end};
    for (int k = 0; k < 2; ++k) {
        // Noted before the loop, because storing the first sentence already replaces the text that
        // these offsets refer to.
        on_tail[k] = tracked[k]->sentence == sentence &&
                     tracked[k]->offset >= static_cast<std::int32_t>(offset);
    }

    TokenizerRef tokenizer(true);
    tokenizer.Reset(&input, 0);
    CDynString output = MdfSlice(current, 0, offset);
    CDynString pending;
    std::int32_t error = 0;
    std::int32_t made = 0;
    CTextPosition caret = position;
    // Stores one finished sentence. The first replaces the original and later ones go in behind
    // it, so the sentence numbers run on from `sentence`. An overlong one is cut and stored, and
    // the error is kept until the end, so the rest of the text still goes in.
    auto emit = [&]() {
        if (output.GetLength() > kLimit) {
            error = kDocumentSourceTooLong;
            CutToLimit(output);
        }
        const bool stored = made == 0 ? ReplaceSentence(sentence, output)
                                      : InsertSentence(sentence + made - 1, output);
        if (!stored) {
            return false;
        }
        if (made > 0) {
            ShiftTrackedSentences(sentence + made - 1, 1);
        }
        caret = CTextPosition{sentence + made, static_cast<std::int32_t>(output.GetLength())};
        ++made;
        output = pending;
        pending.Empty();
        return true;
    };
    bool inside = false;
    bool going = true;
    while (going) {
        const int token_kind = tokenizer.ScanWithLineEnds();
        const CDynString token = tokenizer.TokenText();
        switch (token_kind) {
        case kLineRun:
        case kLineTag:
            output.Append(token);
            break;
        case kLineWordPeriod:
            output.Append(token);
            // After the first token, a token of one or two characters with its full stop does not
            // end the sentence; as the first token it does, unless it is an abbreviation.
            if ((!inside || token.GetLength() > 2) && !IsAbbreviation(token)) {
                going = emit();
            }
            break;
        case kLineEnd:
            // A line end with nothing collected only supplies the paragraph lead. Otherwise the
            // lead waits in `pending`, which emit() moves into the next sentence after storing
            // this one.
            if (output.GetLength() == 0) {
                output = lead;
            } else {
                pending = lead;
                going = emit();
            }
            break;
        case kLinePunct:
            output.Append(token);
            if (IsSentenceMark(token.CharAt(0))) {
                going = emit();
            }
            break;
        default:
            // Text left without a closing mark still becomes a sentence, and that includes the old
            // tail.
            if (output.GetLength() > 0) {
                emit();
            }
            going = false;
            break;
        }
        inside = true;
    }
    if (made == 0) {
        return false;
    }
    const std::int32_t tail_length = static_cast<std::int32_t>(tail.GetLength());
    // `caret` is at the end of the last sentence, behind the old tail. If that sentence is 40 long
    // and the tail 12, the insertion ends at 28. The result stops at 0 when the last sentence is
    // shorter than the tail.
    const CTextPosition end{caret.sentence, std::max(0, caret.offset - tail_length)};
    for (int k = 0; k < 2; ++k) {
        // A tracked position keeps its distance into the tail: with an insertion at 10, a position
        // at 14 and an end at 28, it moves to 32.
        if (on_tail[k]) {
            *tracked[k] = CTextPosition{end.sentence, end.offset + tracked[k]->offset -
                                                          static_cast<std::int32_t>(offset)};
        }
    }
    inserted = CTextRange(CTextPosition{sentence, static_cast<std::int32_t>(offset)}, end);
    // Reported only after `inserted` is set, so the caller can place the caret although the result
    // is false.
    if (error != 0) {
        SetErrorOnce(error);
        return false;
    }
    return true;
}

bool CProjectDocument::Paste(int kind, CTextRange& range, const CDynString& text,
                             bool caret_to_end) {
    bool keep_quote = false;
    if (!PrepareEdit(kind, range, keep_quote) || !PushUndo(kind, range)) {
        return false;
    }
    const std::int32_t first = range.start.sentence;
    const std::int32_t last = LastSentenceAfterDelete(kind, range);
    DeleteExtendedRange(kind, range, keep_quote);
    // With empty text this collapsed range stands, and the paste amounts to deleting the
    // selection.
    CTextRange inserted = CTextRange::At(range.start);
    const bool done = text.GetLength() == 0 || InsertTextAt(kind, text, range.start, inserted);
    const CTextPosition caret = caret_to_end ? inserted.end : inserted.start;
    // Runs even if the insertion failed, as the selection is already gone. Inserted source text
    // can reach further than the deleted range did, hence the larger of the two ends.
    FinishEdit(first, std::max(last, inserted.end.sentence), caret);
    range = CTextRange::At(caret);
    return done;
}
