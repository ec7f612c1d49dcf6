#pragma once

#include <cstddef>
#include <cstdint>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "documents/mdf_code_list.h"
#include "documents/text_range.h"
#include "documents/undo_list.h"
#include "documents/vm_list_mdf.h"

// The workbench's open project: a sentence document that the user edits in
// two panes, the source pane (text kind 0) and the translation pane (text
// kind 1), with undo.
//
// Editing the source keeps the sentence list segmented: a sentence ends
// behind a sentence mark followed by a blank (unless the word before the
// mark is an abbreviation of the owner's language pair), behind a tab, and
// before every paragraph code. The translation pane is never segmented.
// Record 0 holds the document's section codes and is never edited: every
// operation first moves a position in it to sentence 1.
//
// A sentence holds at most 1024 characters: an edit that would make one
// longer is refused with error 11 (source), 12 (a typed character in a
// translation) or 10 (text inserted into a translation); a pasted source
// sentence is cut to the limit with error 11. The error word stays until
// the caller clears it (ClearError), as every error of the document does.
//
// Each editing operation of the panes records an undo step of the
// sentences it touches before it changes them; when the step cannot be
// made (the document holds an error, or string memory runs low: error 4),
// the undo list is cleared and the edit is not made. The list keeps the 65
// newest steps.
class CProjectDocument : public CVmListMDF {
public:
    static constexpr std::uint32_t kMaxSentenceLength = 1024;
    // What a translation emptied by a deletion holds: a code of no
    // meaning, so that the pane does not show the source in its place.
    // Text typed or inserted into it takes its place.
    static constexpr char kEmptiedTranslation[] = "<>";

    // A new document (CVmListMDF) with an empty undo list, no abbreviations
    // asked yet and both tracked positions at sentence 0, offset 0.
    CProjectDocument();

    // Clears the undo list, then empties the document.
    void Reset() override;

    // Positions and ranges.
    //
    // Moves each end of `range` out of record 0 to (1, 0), and from offset
    // 0 of a sentence that begins a paragraph behind its paragraph code.
    void AdjustRangeEnds(int kind, CTextRange& range);
    // Puts the smaller end of `range` first, moves an end that lies inside
    // an inline code to the code's edge (the start before its '<', the end
    // behind its '>') and an end in record 0 to (1, 0): a selection never
    // holds part of a code.
    void WidenRange(int kind, CTextRange& range);
    // Moves the end of `range` out of record 0 to sentence 1 (its offset
    // kept); the start stays.
    static void ClampRangeEnd(CTextRange& range);
    // Narrows the start of `range` in its sentence and its end in its
    // sentence to their content (TrimToContent, documents/sentence_content.h).
    void TrimToContent(int kind, CTextRange& range);
    // The paragraph code of the paragraph `sentence` belongs to: the first
    // 10 characters of the nearest sentence at or before it that begins
    // with "<pa"; "<pa1n1024>" when none does.
    CDynString ParagraphLead(int kind, std::int32_t sentence);
    // Two positions that insertions and deletions move so that they stay
    // on the same text.
    const CTextRange& GetTrackedPositions() const { return tracked_; }
    void SetTrackedPositions(const CTextRange& positions) { tracked_ = positions; }

    // Editing. Each takes the text kind of the pane and answers false when
    // nothing was changed or an error was stored.
    //
    // Replaces `range` by `c` ('\', '<' and '>' go in as "\092", "\060" and
    // "\062") and leaves the caret behind it. In the source pane a sentence
    // break that the character makes (IsSentenceBreak) moves the text
    // behind it into a new sentence.
    bool TypeChar(int kind, CTextRange& range, char c);
    // Inserts `text` (any length, line breaks included, '\', '<' and '>'
    // escaped) at `position`; `inserted` answers the range it now covers.
    // Source pane: the text is cut into sentences, one per line and per
    // sentence end, each later line beginning with the paragraph code of
    // the position. Translation pane: line breaks become blanks.
    bool InsertTextAt(int kind, const CDynString& text, const CTextPosition& position,
                      CTextRange& inserted);
    // Replaces `range` by `text` as one undo step; `range` answers the
    // collapsed caret behind the text (`caret_to_end`) or at its start.
    bool Paste(int kind, CTextRange& range, const CDynString& text, bool caret_to_end);
    // Delete (`forward`) or Backspace: deletes a range that is not
    // collapsed, else the character (an escape whole, a sentence boundary
    // at a sentence end) next to the caret. `range` answers the caret.
    bool DeleteChar(int kind, CTextRange& range, bool forward);
    // Removes the text of `range`, keeping the character codes it held;
    // a translation left empty is stored as "<>" so that it is not taken
    // for a missing one. `range` collapses to its start. No undo step.
    bool DeleteRange(int kind, CTextRange& range);
    // Enter (source pane only): the text behind the caret becomes a new
    // sentence that begins a paragraph in a style derived from the current
    // one with `format`. `range` answers the caret, behind the new code.
    bool SplitParagraph(int kind, CTextRange& range, const CMdfCodeList& format);
    // Gives every sentence of `range` that begins a paragraph a style
    // derived from its own with `format`.
    bool ApplyParagraphFormat(int kind, const CTextRange& range, const CMdfCodeList& format);
    // Joins the source sentences of `range` wherever no paragraph code, no
    // sentence mark (a period of an abbreviation does not count) and no tab
    // keeps them apart; the end of `range` follows. Source pane only.
    bool JoinSentences(int kind, CTextRange& range);
    // Drops the paragraph codes inside `range` that stand at the common
    // indent of its paragraphs, then JoinSentences.
    bool MergeParagraphs(int kind, CTextRange& range);
    // The accent key: replaces the character before `position` by the next
    // of its variants in the source language's character map
    // (GetLanguageCharMap, core/language_table.h). False when the
    // character has none.
    bool CycleAccent(int kind, const CTextPosition& position);

    // Sentence breaks.
    //
    // True when `word` (with its period) is an abbreviation of the owner's
    // language pair: the owner's abbreviation list, asked once per owner,
    // holds the word's entry key, and the owner's IsAbbr confirms it. False
    // without an owner.
    bool IsAbbreviation(const CDynString& word);
    // Whether `c`, just placed at `position` of `text`, ends a sentence;
    // `position` then answers where the new sentence begins.
    bool IsSentenceBreak(const CDynString& text, std::uint32_t& position, char c);

    // Text services: words, search, plain text and paragraph boundaries.
    // They read the text of `kind` (the source for a missing translation)
    // and change no sentence. Words run between the word delimiters
    // (documents/word_delimiters.h); a word is answered without codes, with
    // every '’' as an apostrophe and without apostrophes at its end.
    //
    // The word at `position` (moved out of record 0 and behind a leading
    // paragraph code first): blanks under the caret are passed over unless
    // a code follows them, and the word runs from the delimiter before the
    // offset to the one behind it, so a final period is left out. `range`
    // answers its place in the sentence; empty, with `range` collapsed
    // there, when no word stands there.
    CDynString WordAt(int kind, const CTextPosition& position, CTextRange& range);
    // The first word behind the end of `range`: delimiters, blanks and
    // codes are passed over, into the following sentences while a sentence
    // holds no further word. A period followed by a character other than a
    // blank or a '<' stays in the word ("e.g."), and a period that ends the
    // word belongs to it when the word with it is an abbreviation ("etc.").
    // `range` answers the word's place. False, with `range` unchanged, when
    // no word follows in the document.
    bool NextWord(int kind, CTextRange& range, CDynString& word);
    // Searches `pattern`, plain text as the user typed it (its '\', '<' and
    // '>' are found where the text holds their escapes), sentence by
    // sentence: forward from the end of `range` to the end of the document
    // or backward from its start to the beginning; within the selection,
    // only inside `range`, from the end that `forward` names. The case of
    // the letters matters with `match_case`; with `whole_word` the match
    // needs a boundary on each side (the end of the text, a character of
    // code 1 to 32, a sentence mark, or '>' before it and '<' behind it). A
    // match never lies in or reaches into a code. True with `range` set to
    // the match; false, `range` unchanged, when there is none.
    bool Find(int kind, CTextRange& range, const CDynString& pattern, bool match_case,
              bool whole_word, bool forward, bool within_selection);
    // The text of `range` as plain text in `text`: codes removed, a
    // paragraph code becoming a carriage return and a line feed, escapes
    // decoded. Every sentence after the first that begins a paragraph is
    // preceded by two blanks. Empty for a collapsed range.
    void GetPlainText(int kind, const CTextRange& range, CDynString& text);
    // Forward: from inside a sentence to the next one, then on to the first
    // sentence that begins a paragraph, or the last sentence. Backward: from
    // offset 0 to the previous sentence, then back to the nearest one that
    // begins a paragraph, or sentence 0. The offset becomes 0; a position
    // inside the last sentence stays where it is when moving forward.
    void MoveToParagraph(int kind, CTextPosition& position, bool forward);
    // Puts the earlier end of `range` first and moves its start backward as
    // MoveToParagraph does: to the start of the paragraph it lies in.
    void ParagraphStart(int kind, CTextRange& range);
    // The character at `offset` of `text`; 0 outside the text.
    static char CharAt(const CDynString& text, std::int32_t offset);

    // Undo.
    //
    // Every keystroke is its own undo step.
    static bool NeedsNewUndoStep() { return true; }
    // Sets the modified flag and records a step of the sentences `range`
    // covers. False, with the undo list cleared, while the document holds
    // an error or when the copies cannot be made (error 4).
    bool PushUndo(int kind, const CTextRange& range);
    // The newest step's range after and range before the edit.
    void UpdateUndoRange(const CTextRange& range);
    void UpdateUndoStartRange(const CTextRange& range);
    bool CanUndo() const { return !undo_.IsEmpty(); }
    std::size_t GetUndoCount() const { return undo_.GetCount(); }
    // Puts the sentences of the newest step back in place of those the
    // edit left, and answers the step's text kind and the range selected
    // before the edit. False when there is no step or its sentences cannot
    // be reached.
    bool Undo(int& kind, CTextRange& range);
    void ClearUndo() { undo_.Clear(); }

private:
    // The text of `kind` of an existing sentence (GetSentenceText).
    bool ReadText(int kind, std::int32_t sentence, CDynString& text);
    // Stores the text of `kind` (SetSentenceText).
    bool StoreText(int kind, std::int32_t sentence, const CDynString& text);
    // A new sentence (kind 1) with `source` behind sentence `after`.
    bool InsertSentence(std::int32_t after, const CDynString& source);
    // Sentence `index` in place of the one there: kind 1, `source`, no
    // other text.
    bool ReplaceSentence(std::int32_t index, const CDynString& source);
    bool RemoveSentence(std::int32_t index);
    // The nearest sentence at or before `sentence` that begins a paragraph;
    // -1 when none does.
    std::int32_t ParagraphSentence(int kind, std::int32_t sentence);
    // The paragraph code of a style derived from the one `lead` names with
    // `format`; empty when the style table refuses it.
    CDynString DerivedParagraphCode(const CDynString& lead, const CMdfCodeList& format);
    // Checks the kind (0 or 1), puts the earlier end of `range` first and
    // applies AdjustRangeEnds; false for another kind.
    bool PrepareRange(int kind, CTextRange& range);
    // PrepareRange, then ExtendOverClosingQuote: the range an edit records
    // and deletes.
    bool PrepareEdit(int kind, CTextRange& range, bool& keep_quote);
    // Widens `range` (one sentence, from a sentence mark followed by blanks
    // and a closing '"' that ends the sentence) to offset 0 of the next
    // sentence; `keep_quote` answers whether the range held just the mark.
    void ExtendOverClosingQuote(int kind, CTextRange& range, bool& keep_quote);
    // The last sentence that deleting `range` leaves of those it covers:
    // the translation pane keeps them all, the source pane joins them.
    static std::int32_t LastSentenceAfterDelete(int kind, const CTextRange& range);
    // Widens the collapsed `range` over the character next to the caret:
    // an escape whole (`whole_escape`), past codes, across a sentence end.
    // False when there is nothing to delete.
    bool WidenCaret(int kind, CTextRange& range, bool forward, bool& whole_escape);
    // DeleteRange after ExtendOverClosingQuote.
    bool DeleteExtendedRange(int kind, CTextRange& range, bool keep_quote);
    // Records the range after an edit that left sentences `first` to
    // `last` in place of those its step holds, and the caret at `caret`:
    // the collapsed caret, widened to those sentences, so that undoing the
    // edit removes every sentence it made.
    void FinishEdit(std::int32_t first, std::int32_t last, const CTextPosition& caret);
    // Source-pane insertion: the sentence cut at `position`, the text and
    // the tail scanned into sentences.
    bool InsertSource(const CDynString& text, const CTextPosition& position, CTextRange& inserted);
    bool InsertTranslation(const CDynString& text, const CTextPosition& position,
                           CTextRange& inserted);

    // Tracked positions: in `sentence` at or behind `offset` they move by
    // `delta` characters.
    void ShiftTracked(std::int32_t sentence, std::int32_t offset, std::int32_t delta);
    // Behind sentence `after` they move on by `count` sentences.
    void ShiftTrackedSentences(std::int32_t after, std::int32_t count);
    // Sentence `sentence` was cut at `offset`, its rest now behind
    // `lead_length` characters of sentence + 1.
    void TrackSplit(std::int32_t sentence, std::int32_t offset, std::int32_t lead_length);
    // `range` was removed and its sentences joined (`joined`), or, kept
    // apart, emptied; `kept` characters (the codes put back) stand at the
    // start of the range, or, kept apart, at the start of its last
    // sentence.
    void TrackDeletion(const CTextRange& range, std::int32_t kept, bool joined);

    CUndoList undo_;
    // The owner's abbreviation list, and the session it was asked of.
    CDynStringArray abbreviations_;
    CEngineInterface* abbreviations_engine_ = nullptr;
    std::int32_t abbreviations_session_ = -1;
    CTextRange tracked_;
};
