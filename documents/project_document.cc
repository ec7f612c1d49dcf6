/*
 * Provides the steps from which edits of the project's sentences are built: reading and storing
 * text, adding and removing sentences, and bringing a range into a form that can be edited. It
 * also derives paragraph styles, notes the range an edit leaves for undo, and moves the two
 * tracked positions along with the text. Sentence changes first Seek to a record and then act on
 * that current position. The Track and Shift methods touch just the tracked positions, so they
 * must be told of each change separately.
 */
#include "documents/project_document.h"

#include <algorithm>

#include "documents/mdf_code.h"
#include "documents/mdf_style_table.h"
#include "documents/mdf_text.h"
#include "documents/sentence_codes.h"
#include "documents/sentence_content.h"

namespace {

// The paragraph lead of a document in which no sentence begins a
// paragraph: the style "Normal".
const char kNormalLead[] = "<pa1n1024>";

} // namespace

CProjectDocument::CProjectDocument() = default;

void CProjectDocument::Reset() {
    ClearUndo();
    CVmListMDF::Reset();
}

bool CProjectDocument::ReadText(int kind, std::int32_t sentence, CDynString& text) {
    // Emptied first, so an index outside the list leaves no text of an earlier call behind.
    text.Empty();
    return sentence >= 0 && sentence < GetCount() && GetSentenceText(kind, sentence, text);
}

bool CProjectDocument::StoreText(int kind, std::int32_t sentence, const CDynString& text) {
    SetModified();
    return SetSentenceText(kind, sentence, text);
}

bool CProjectDocument::InsertSentence(std::int32_t after, const CDynString& source) {
    CProjectSentence sentence;
    sentence.source = source;
    if (!Seek(after) || !Write(sentence)) {
        SetErrorOnce(kDocumentNoSentence);
        return false;
    }
    SetModified();
    return true;
}

bool CProjectDocument::ReplaceSentence(std::int32_t index, const CDynString& source) {
    if (!Seek(index)) {
        SetErrorOnce(kDocumentNoSentence);
        return false;
    }
    CProjectSentence& sentence = *Current();
    // Starting from a fresh record drops the translation and other data of the old sentence.
    sentence = CProjectSentence();
    sentence.source = source;
    SetModified();
    return true;
}

bool CProjectDocument::RemoveSentence(std::int32_t index) {
    if (!Seek(index)) {
        SetErrorOnce(kDocumentNoSentence);
        return false;
    }
    DeleteCurrent();
    SetModified();
    return true;
}

void CProjectDocument::AdjustRangeEnds(int kind, CTextRange& range) {
    for (CTextPosition* end : {&range.start, &range.end}) {
        // There is no continue here: an end moved to (1, 0) still goes through the test below and
        // lands at offset 10 when sentence 1 begins a paragraph.
        if (end->sentence <= 0) {
            *end = CTextPosition{1, 0};
        }
        CDynString text;
        if (end->offset == 0 && ReadText(kind, end->sentence, text) && IsParagraphStart(text)) {
            end->offset = static_cast<std::int32_t>(kParagraphCodeLength);
        }
    }
}

namespace {

// The code of `text` around `offset`, when the offset lies after its '<'
// and before or at its '>': [begin, end).
bool CodeAround(const CDynString& text, std::uint32_t offset, std::uint32_t& begin,
                std::uint32_t& end) {
    const std::uint32_t length = text.GetLength();
    // Walks back to the nearest bracket. In "ab<pa1n1024>", offset 5 leads to open 3, and the
    // result is 2 to 12. Offset 2, before the '<', and offset 12, behind the '>', lie in no code.
    std::uint32_t open = std::min(offset, length);
    while (open > 0 && text.CharAt(open - 1) != '<' && text.CharAt(open - 1) != '>') {
        --open;
    }
    if (open == 0 || text.CharAt(open - 1) != '<') {
        return false;
    }
    std::uint32_t close = open;
    while (close < length && text.CharAt(close) != '>') {
        ++close;
    }
    // Only a '<' that opens a code counts; a lone one is text.
    std::uint32_t behind = open - 1;
    // Only whether `behind` moves matters here; the end of the code comes from `close`.
    SkipCodes(text, behind, true);
    if (close >= length || behind == open - 1) {
        return false;
    }
    begin = open - 1;
    end = close + 1;
    return true;
}

} // namespace

void CProjectDocument::WidenRange(int kind, CTextRange& range) {
    // Must come first, since the start takes the front edge of a code and the end its back edge. A
    // collapsed range inside a code therefore grows to cover the whole code.
    range.Normalize();
    CDynString text;
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
    for (CTextPosition* position : {&range.start, &range.end}) {
        if (position->sentence <= 0) {
            *position = CTextPosition{1, 0};
            // Sentence 1 is taken from offset 0, so its paragraph code stays inside the range,
            // unlike in AdjustRangeEnds.
            continue;
        }
        if (ReadText(kind, position->sentence, text) &&
            CodeAround(text, static_cast<std::uint32_t>(std::max(position->offset, 0)), begin,
                       end)) {
            position->offset = static_cast<std::int32_t>(position == &range.start ? begin : end);
        }
    }
}

bool CProjectDocument::PrepareRange(int kind, CTextRange& range) {
    if (kind != kTextSource && kind != kTextTranslation) {
        return false;
    }
    range.Normalize();
    AdjustRangeEnds(kind, range);
    return true;
}

bool CProjectDocument::PrepareEdit(int kind, CTextRange& range, bool& keep_quote) {
    // Set before the kind is checked, so the caller has a defined value on failure too.
    keep_quote = false;
    if (!PrepareRange(kind, range)) {
        return false;
    }
    ExtendOverClosingQuote(kind, range, keep_quote);
    return true;
}

void CProjectDocument::ClampRangeEnd(CTextRange& range) {
    if (range.end.sentence <= 0) {
        range.end.sentence = 1;
    }
}

void CProjectDocument::TrimToContent(int kind, CTextRange& range) {
    CDynString text;
    // Each end is trimmed against its whole sentence, the start up to the text's end and the end
    // from offset 0, even when both lie in one sentence.
    if (ReadText(kind, range.start.sentence, text)) {
        std::uint32_t start = static_cast<std::uint32_t>(range.start.offset);
        std::uint32_t end = text.GetLength();
        ::TrimToContent(text, start, end);
        range.start.offset = static_cast<std::int32_t>(start);
    }
    if (ReadText(kind, range.end.sentence, text)) {
        std::uint32_t start = 0;
        std::uint32_t end = static_cast<std::uint32_t>(range.end.offset);
        ::TrimToContent(text, start, end);
        range.end.offset = static_cast<std::int32_t>(end);
    }
}

std::int32_t CProjectDocument::ParagraphSentence(int kind, std::int32_t sentence) {
    CDynString text;
    for (std::int32_t i = sentence; i >= 0; --i) {
        // A sentence that cannot be read is passed over and the walk goes on, down to record 0.
        if (ReadText(kind, i, text) && IsParagraphStart(text)) {
            return i;
        }
    }
    return -1;
}

CDynString CProjectDocument::ParagraphLead(int kind, std::int32_t sentence) {
    CDynString text;
    const std::int32_t start = ParagraphSentence(kind, sentence);
    if (start >= 0 && ReadText(kind, start, text)) {
        // The fixed length fits a style number of four digits: "<pa1n", the digits and '>' make 10
        // characters.
        return MdfSlice(text, 0, kParagraphCodeLength);
    }
    return CDynString(kNormalLead);
}

CDynString CProjectDocument::DerivedParagraphCode(const CDynString& lead,
                                                  const CMdfCodeList& format) {
    CMdfWorkDocument* work = GetWorkDocument();
    if (work == nullptr) {
        return CDynString();
    }
    CMdfCode code;
    // Used when `lead` is not a paragraph code with a number.
    std::uint16_t style = CMdfStyleTable::kFirstNumber;
    if (code.Parse(lead) && code.Is('p', 'a') && code.GetArgCount() > 0 &&
        !code.GetArg(0).IsEmpty()) {
        style = static_cast<std::uint16_t>(code.GetArg(0).GetNumber());
    }
    CMdfStyleTable& styles = work->GetStyleTable();
    const std::int32_t position = styles.Find(style);
    const CDynString name =
        position >= 0 ? styles.GetAt(static_cast<std::uint32_t>(position)).GetName() : CDynString();
    // `format` goes in first and the old style fills just what it lacks, so the new settings win.
    CMdfCodeList definition = format;
    definition.AddMissing(styles.GetDefinition(style));
    const std::uint16_t derived =
        styles.FindOrAddDerived(name, styles.GetOrigin(style), definition);
    // The table answers 0 when it refuses the style; the empty text passes that on.
    if (derived == 0) {
        return CDynString();
    }
    return CMdfCode("pa1", CMdfValue(kMdfValueNumber, derived)).GetText();
}

void CProjectDocument::FinishEdit(std::int32_t first, std::int32_t last,
                                  const CTextPosition& caret) {
    // With the caret at (5, 3), first 4 and last 6 give (4, 0) to (6, 0); with both at 5 the range
    // stays collapsed.
    CTextRange after = CTextRange::At(caret);
    if (first < caret.sentence) {
        after.start = CTextPosition{first, 0};
    }
    if (last > caret.sentence) {
        after.end = CTextPosition{last, 0};
    }
    UpdateUndoRange(after);
}

void CProjectDocument::ShiftTracked(std::int32_t sentence, std::int32_t offset,
                                    std::int32_t delta) {
    for (CTextPosition* tracked : {&tracked_.start, &tracked_.end}) {
        if (tracked->sentence == sentence && tracked->offset >= offset) {
            // The lower bound catches positions inside a removed stretch: at offset 10 with delta
            // -4, 12 becomes 10 and 20 becomes 16.
            tracked->offset = std::max(offset, tracked->offset + delta);
        }
    }
}

void CProjectDocument::ShiftTrackedSentences(std::int32_t after, std::int32_t count) {
    for (CTextPosition* tracked : {&tracked_.start, &tracked_.end}) {
        if (tracked->sentence > after) {
            tracked->sentence += count;
        }
    }
}

void CProjectDocument::TrackSplit(std::int32_t sentence, std::int32_t offset,
                                  std::int32_t lead_length) {
    // Has to run before the loop, or a position just moved into the new sentence would be shifted
    // a second time. Cut at 40 with a lead of 10, offset 55 becomes 25 there.
    ShiftTrackedSentences(sentence, 1);
    for (CTextPosition* tracked : {&tracked_.start, &tracked_.end}) {
        if (tracked->sentence == sentence && tracked->offset >= offset) {
            *tracked = CTextPosition{sentence + 1, tracked->offset - offset + lead_length};
        }
    }
}

void CProjectDocument::TrackDeletion(const CTextRange& range, std::int32_t kept, bool joined) {
    const std::int32_t removed_sentences = range.end.sentence - range.start.sentence;
    for (CTextPosition* tracked : {&tracked_.start, &tracked_.end}) {
        if (*tracked < range.start) {
            continue;
        }
        // A position in the range, its end included, goes to the range's start, before the codes
        // put back.
        if (!(range.end < *tracked)) {
            *tracked = range.start;
        } else if (tracked->sentence == range.end.sentence) {
            // Take (3, 20) to (5, 8) removed with 4 characters kept: (5, 12) is 4 behind the end
            // and becomes (3, 28) when joined, or (5, 8) when kept apart. Within a single sentence
            // the first form applies either way.
            const std::int32_t behind = tracked->offset - range.end.offset;
            *tracked = joined || removed_sentences == 0
                           ? CTextPosition{range.start.sentence, range.start.offset + kept + behind}
                           : CTextPosition{tracked->sentence, kept + behind};
        } else if (joined) {
            // Later sentences move up only when joined; in the same example sentence 7 becomes 5.
            tracked->sentence -= removed_sentences;
        }
    }
}
