// The word check of TextPane: a pass through the text from the selection
// to the next word the language pair does not know, wrapping once to the
// text's start.

#include <cstring>

#include "workbench/workspace/text_pane.h"
#include "workbench/workspace/word_case.h"

namespace {

// The characters moved back over at the end of the pass's start range when
// the pass wraps: marks, blanks, brackets and the like.
bool IsTrimCharacter(char c) {
    // std::strchr also finds the terminating zero of its string, so without the first test a zero
    // character would count as one to trim.
    return c != 0 && std::strchr(".:;\xA1!\xBF?, ~`@#$%^&*/<>()[]{}\"\\\t", c) != nullptr;
}

bool HasDigit(const CDynString& word) {
    for (std::uint32_t k = 0; k < word.GetLength(); ++k) {
        if (word.CharAt(k) >= '0' && word.CharAt(k) <= '9')
            return true;
    }
    return false;
}

bool EqualIgnoringCase(const CDynString& a, const CDynString& b) {
    return a.Upper() == b.Upper();
}

} // namespace

void TextPane::TakeRequest(const WordCheckRequest& request) {
    check_.request = request;
}

// The caller's status survives the copy; the other fields come from the stored request.
void TextPane::GiveRequest(WordCheckRequest& request) const {
    const std::int16_t status = request.status;
    request = check_.request;
    request.status = status;
}

// Drops the state of an earlier pass, cursor and wrap flag included. The selection is not read
// here: new_pass makes the next NextUnknownWord take the start range from the selection as it
// stands then.
void TextPane::BeginWordCheck(WordCheckRequest& request) {
    check_ = WordCheckState();
    TakeRequest(request);
    check_.new_pass = true;
}

// True for a word the pass goes by without stopping. An empty word is passed over; otherwise the
// request's options come first, then its ignore list, then the language pair.
bool TextPane::SkipWord(const CDynString& word) {
    if (word.GetLength() == 0)
        return true;
    const WordCheckRequest& request = check_.request;
    if (request.ignore_capitals) {
        // A capital after the first letter is enough here: "NATO", "PCs" and "eMail" are skipped,
        // and so is a lone "A", while "Madrid" and "casa" go on to the later tests.
        const WordCase word_case = WordCaseClass(word);
        if (word_case == kWordUpper || word_case == kWordMixedCapital ||
            word_case == kWordMixedLower) {
            return true;
        }
    }
    if (request.ignore_digits && HasDigit(word))
        return true;
    if (request.ignore_list != nullptr && request.ignore_list->Contains(word))
        return true;
    // A pane without a language pair knows no word.
    return !pair_.IsEmpty() && pair_.IsWordKnown(word);
}

void TextPane::SelectAndShow(const CTextRange& range) {
    SetSelection(range, false, true);
    UpdateThumb();
    SelectionChanged();
}

// Moves check_.cursor from word to word until SkipWord lets one through, the starting selection
// ends or the round is complete. The position and flags stay in check_, so the next call resumes
// where this one stopped.
void TextPane::NextUnknownWord(WordCheckRequest& request) {
    TakeRequest(request);
    WordCheckState& pass = check_;
    pass.just_wrapped = false;
    if (pass.new_pass) {
        pass.start = CTextRange(layout_->GetSelection().anchor, layout_->GetSelection().end);
        // The selection runs from anchor to end and may have been drawn backwards; the comparisons
        // below need start before end.
        pass.start.Normalize();
        pass.start.end.side = CTextPosition::kSide;
        pass.cursor = CTextRange::At(pass.start.start);
        // Sides are left out of this comparison, so an empty selection counts as empty although
        // its end was just given kSide.
        pass.stop_at_selection_end = pass.start.start.sentence != pass.start.end.sentence ||
                                     pass.start.start.offset != pass.start.end.offset;
        pass.wrapped = false;
        pass.new_pass = false;
    }
    std::int16_t status = WordCheckRequest::kFound;
    for (;;) {
        // NextWord takes the range to go on from and leaves the found word's range in it; working
        // on a copy keeps the cursor in place if the loop stops before accepting the word.
        CTextRange next = pass.cursor;
        CDynString word;
        if (document_->NextWord(kind_, next, word)) {
            // After the wrap, text beyond the start has been covered already. With the start at
            // offset 20, a word ending at 15 is still checked, and one ending at 25 in the same
            // sentence completes the pass.
            if (pass.wrapped && pass.start.start < next.end) {
                status = WordCheckRequest::kPassComplete;
                break;
            }
            // The cursor is not moved onto this word, so the next call meets it again, and the
            // cleared flag then lets it go on to SkipWord.
            if (pass.stop_at_selection_end && !(next.start < pass.start.end)) {
                status = WordCheckRequest::kPassedStart;
                pass.stop_at_selection_end = false;
                break;
            }
            // The cursor has to move before the skip test, or a skipped word would be fetched
            // again without end.
            pass.cursor = next;
            if (SkipWord(word))
                continue;
            status = WordCheckRequest::kFound;
            pass.request.word = word;
            SelectAndShow(next);
            break;
        }
        if (pass.wrapped) {
            status = WordCheckRequest::kPassComplete;
            break;
        }
        pass.wrapped = true;
        pass.cursor = CTextRange::At({0, 0, CTextPosition::kSide});
        CDynString text;
        if (document_->GetSentenceText(kind_, pass.start.end.sentence, text)) {
            std::int32_t& offset = pass.start.end.offset;
            // CharAt needs an offset within the sentence, so the end is first cut to the present
            // length. In "casa. " an end at 9 becomes 6, then moves back over the blank and the
            // full stop to 4.
            offset = std::min(offset, static_cast<std::int32_t>(text.GetLength()));
            while (offset > 0 &&
                   IsTrimCharacter(text.CharAt(static_cast<std::uint32_t>(offset - 1))))
                --offset;
        }
        if (pass.cursor.end == pass.start.end) {
            pass.stop_at_selection_end = false;
            pass.just_wrapped = true;
            status = WordCheckRequest::kPassedStart;
            SelectAndShow(CTextRange::At(pass.start.start));
            break;
        }
    }
    if (status == WordCheckRequest::kPassComplete) {
        pass.cursor = CTextRange::At(pass.start.start);
        SelectAndShow(pass.cursor);
    }
    pass.request.status = status;
    // Only a found word replaces the one in the request; with the other results the word that came
    // in goes back unchanged.
    const CDynString found = pass.request.word;
    request.status = status;
    request.word = found;
    TakeRequest(request);
}

// If the selection was moved after a kPassedStart result, the pass goes on from there and its
// start range shrinks to its first position. The request must still carry that status, which is
// tested before it is overwritten.
void TextPane::SyncWordCheck(WordCheckRequest& request) {
    const CTextRange selection(layout_->GetSelection().anchor, layout_->GetSelection().end);
    if (request.status == WordCheckRequest::kPassedStart && !(selection == check_.cursor)) {
        check_.start = CTextRange::At(check_.start.start);
        // Just after a wrap the cursor keeps its place, and the selection is set back to it.
        if (!check_.just_wrapped)
            check_.cursor = selection;
        SelectAndShow(check_.cursor);
    }
    GiveRequest(request);
    request.status = WordCheckRequest::kPassComplete;
}

// Replaces the text under check_.cursor, which must lie within one sentence, as the removed length
// is taken from the offsets alone. The replacement first takes on the case of the old word.
void TextPane::ChangeCurrentWord() {
    CTextRange range = check_.cursor;
    const CDynString old_word = GetRangeText(range);
    const CDynString replacement =
        AdaptWordCase(check_.request.replacement, WordCaseClass(old_word));
    const std::int32_t removed = range.end.offset - range.start.offset;
    // A failed paste returns before the cursor, the start range or the ignore list is touched.
    if (!document_->Paste(kind_, range, replacement, true)) {
        ReportPendingErrors();
        return;
    }
    // Start positions behind the change in the same sentence move along with the text. "casa"
    // replaced by "casas" gives a delta of 1, so a start at offset 20 becomes 21 and still marks
    // the same place.
    const std::int32_t delta = static_cast<std::int32_t>(replacement.GetLength()) - removed;
    for (CTextPosition* position : {&check_.start.start, &check_.start.end}) {
        if (position->sentence == check_.cursor.start.sentence &&
            position->offset > check_.cursor.start.offset) {
            position->offset += delta;
        }
    }
    // Lets SkipWord pass over the new word when the check meets it later.
    if (check_.request.ignore_list != nullptr)
        check_.request.ignore_list->Add(replacement);
    // The cursor must cover the new text, since both callers select it afterwards and the search
    // resumes from it.
    check_.cursor.end = check_.cursor.start;
    check_.cursor.end.offset += static_cast<std::int32_t>(replacement.GetLength());
    layout_->RelayoutFrom(std::max(0, check_.cursor.start.sentence - 1));
    // A change in the source pane also lays out the partner again; a change in the other pane
    // leaves the partner alone.
    if (kind_ == kTextSource && partner_ != nullptr) {
        partner_->layout_->RelayoutFrom(std::max(0, check_.cursor.start.sentence - 1));
        partner_->Invalidate();
    }
}

void TextPane::ChangeWord(WordCheckRequest& request) {
    TakeRequest(request);
    const CTextRange selection(layout_->GetSelection().anchor, layout_->GetSelection().end);
    // Nothing is changed if the selection has left the found word or the text there is no longer
    // the request's word.
    if (selection == check_.cursor &&
        EqualIgnoringCase(GetRangeText(check_.cursor), request.word)) {
        ClearSelections();
        ChangeCurrentWord();
        SetSelection(check_.cursor, false, true);
    }
}

// Replaces the current word, then later occurrences up to the pass's limits, wrapping at most
// once. SkipWord plays no part: words are only compared with request.word, ignoring case.
void TextPane::ChangeWordAll(WordCheckRequest& request) {
    ChangeWord(request);
    WordCheckState& pass = check_;
    for (;;) {
        CTextRange next = pass.cursor;
        CDynString word;
        if (!document_->NextWord(kind_, next, word)) {
            if (pass.wrapped)
                break;
            pass.wrapped = true;
            pass.cursor = CTextRange::At({0, 0, CTextPosition::kSide});
            continue;
        }
        if (pass.wrapped && pass.start.start < next.end)
            break;
        // The flag stays set here, so NextUnknownWord can still report the end of the selection.
        if (pass.stop_at_selection_end && !(next.start < pass.start.end))
            break;
        // ChangeCurrentWord works on the cursor, so it must stand on the match first. Each match
        // keeps its own case: with "casa" as replacement, "CAZA" becomes "CASA" and "Caza" becomes
        // "Casa".
        pass.cursor = next;
        if (EqualIgnoringCase(word, request.word))
            ChangeCurrentWord();
    }
    SetSelection(pass.cursor, false, true);
    ReportPendingErrors();
}
