#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "documents/mdf_document.h"
#include "documents/sentence_owner.h"

// An MDF document read as sentences. A sentence text is the text of one
// sentence with the codes that belong to it (character and extended codes,
// and the paragraph or style codes that open it) in MDF form, with the
// escapes of '\', '<' and '>' kept and every other escape decoded.
//
// Use: construct over the working path (a document made for writing, so
// that its header can be written again), OpenRead, BeginRead,
// ReadHeaderCodes, then NextSentence until false.
//
// A sentence ends at a tab (which belongs to it); at '!', '.', ':' or '?'
// (not the period of an abbreviation) followed by blanks, closing quotation
// marks or parentheses and then another character (the blanks belong to
// the sentence); at a paragraph or style code, which opens the next
// sentence; and at the end. A period followed by a digit goes on ("3.14"),
// but for a footnote's number after a mark that ends a word of letters
// ("garden.1 ", codes of a link or a raised number between them or not),
// which ends the sentence with its mark when a blank follows it.
// Style codes at the start of the body are a sentence of their own; codes
// of other classes and document codes in the body are dropped.
//
// A sentence is bounded, so that no text, however long and unpunctuated,
// makes one that a sentence record cannot hold or that the engine
// translates as one: past kLongSentence characters it ends after the next
// blank, and it never grows past kMostSentenceLength, where it ends before
// the next character that is not inside an escape or between two codes of
// an item. Nothing is lost: the rest opens the next sentence.
class CMdfWorkDocument : public CMdfDocument {
public:
    // The position while there is no current text.
    static constexpr std::uint32_t kNoPosition = 0xffff;
    // The length past which a sentence ends at its next blank.
    static constexpr std::uint32_t kLongSentence = 4096;
    // The length that no sentence passes (but by a single code longer than
    // that, which is not cut).
    static constexpr std::uint32_t kMostSentenceLength = 8192;

    explicit CMdfWorkDocument(const CDynString& path);
    ~CMdfWorkDocument() override;

    // Forgets the current item: the next step reads a new one.
    void ResetItem();
    // Reads the header: "da0" gives the name, "dx0" is skipped, every other
    // header code is kept to be written back (WriteCode); fonts and styles
    // go into the tables. True when the status is 0 afterwards.
    bool ReadHeaderCodes();
    // The next sentence into `text`. `owner` judges abbreviations; without
    // one no word is an abbreviation. False at the end of the document or
    // once the status is set; a sentence pending at the end is answered
    // first.
    bool NextSentence(CSentenceOwner* owner, CDynString& text);

private:
    // Takes the next character or item into the current fields; false when
    // the document's status is set.
    bool Step();
    // Appends the current code item to `text` as far as the bound of a
    // sentence lets it. True when the sentence ends here: the item, or the
    // rest of an item too long for any sentence cut after a code, is taken
    // again by the next sentence.
    bool AppendCodeItem(CDynString& text);

    CDynString current_text_;
    std::uint32_t position_ = kNoPosition;
    std::int32_t kind_ = 0;
    bool pushed_back_ = false;
};
