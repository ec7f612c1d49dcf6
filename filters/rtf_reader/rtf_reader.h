#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/buffered_file.h"
#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "core/stream.h"
#include "documents/mdf_code.h"
#include "documents/mdf_code_list.h"
#include "documents/mdf_writer.h"
#include "filters/mdf/filter_document.h"
#include "filters/mdf/mdf_target.h"
#include "filters/mdf/tab_list.h"
#include "filters/rtf/rtf_records.h"

// The RTF reader: one pass over an RTF file that writes an MDF document
// (filters/rtf_reader/README.md). A tokenizer turns the bytes into tokens,
// the control-word table (filters/rtf/rtf_keyword_table.h) numbers the
// control words, and a dispatch on the number writes MDF as it goes. A
// control word that the table does not hold becomes an extended code with
// its word and parameter; a group that the reader does not interpret is
// copied whole into the document as a numbered byte block.
//
// One object per conversion: construct (both files opened), Init, Parse;
// the MDF file is written by Parse when the document is finished and is put
// in place of the target only whole. The status is 0 or an MDF_ code
// (documents/mdf_status.h): MDF_INPUTFILEOPENERROR, MDF_ERRORCREATINGOUTPUTFILE,
// MDF_INVALIDFILEFORMAT (an "rtf" version other than 1, or groups nested
// deeper than kMostDepth: the document is still finished and written),
// MDF_READERROR (nothing written), MDF_BADMDFFORMAT (a sub-reader stopped),
// or a failure of the document (nothing written).
class RtfReader {
public:
    // Where the next format or extended code belongs.
    enum Context : int {
        kDocument = 0,  // before the first section, paragraph or text: 'e' 'd'
        kSection = 1,   // after a section, table or header event: 'e' 's'
        kParagraph = 2, // a paragraph has begun and has no text yet: 'e' 'p'
        kCharacter = 3, // after text: 'e' 'c', written inline
    };

    // The deepest group nesting read; a deeper group stops the reader with
    // MDF_INVALIDFILEFORMAT.
    static constexpr std::int32_t kMostDepth = 1024;
    // The most letters of a control word (RTF's own limit); a longer word
    // stops the reader with MDF_INVALIDFILEFORMAT, as does binary data
    // ("\binN") that runs past the end of the file.
    static constexpr std::int32_t kLongestWord = 32;
    // Links are numbered from 1 by the block that keeps their field
    // instruction, as 'n' numbers: a field whose block is numbered beyond
    // this one is kept whole, as any other field.
    static constexpr std::int32_t kMostLinks = 9999;

    // Opens the RTF file `source` (a bare name in the user file area) and
    // makes the MDF document for `target`; GetStatus tells whether both
    // opened.
    RtfReader(const CDynString& source, const CDynString& target);
    RtfReader(const RtfReader&) = delete;
    RtfReader& operator=(const RtfReader&) = delete;

    std::int32_t GetStatus() const { return status_; }

    // The start state: depth 0, document context, no table open.
    void Init();
    // Reads the whole input; 1 after a normal end, 0 after a failure.
    int Parse();
    // The next token (filters/rtf/rtf_tokens.h); sets the token's text,
    // parameter and whether it carried one.
    std::int16_t NextToken();
    // Copies the group that is open into the document as a byte block and
    // writes the extended code that refers to it; with `read_again` the
    // input goes back after the word, so that the group is also read.
    // Answers CLOSE_BRACE, RTF_END when the input ended inside the group,
    // or RTF_STOP on a failure. A group that holds no text of its own (its
    // words go with the paragraph: a list item's number) waits, when the
    // paragraph has no text yet, for the paragraph's start.
    std::int16_t StoreGroup(bool read_again);
    // Reads and drops the rest of the group that is open; CLOSE_BRACE,
    // RTF_END or RTF_STOP as StoreGroup.
    std::int16_t SkipGroup();
    // Writes `code` by its class: 'c', 'e' and 's' into the body, 'd' into
    // the header, 'p' nowhere; a failure of the document becomes the status.
    void EmitCode(const CMdfCode& code);

    // The current token's text: a control word without its backslash, or
    // the one character of a text token.
    const CDynString& GetTokenText() const { return tokenText_; }
    std::int32_t GetParameter() const { return parameter_; }
    bool HasParameter() const { return hasParameter_; }

private:
    // The tokenizer's parts.
    int ReadByte();
    void GiveBack(std::int32_t count);
    std::int16_t ReadHexEscape();
    std::int16_t ReadControlWord(int first);
    // Skips the data of "\\binN"; false, with the status set, when it
    // would run past the end of the file.
    bool SkipBinaryData();

    // The main loop's parts.
    void Dispatch();
    void PassThrough();
    void WriteText(const CDynString& text);
    void WriteExtendedCode(const CDynString& word, bool has_parameter, std::int32_t parameter,
                           bool persistent);
    void OpenGroup();
    void CloseGroup();
    bool RaiseDepth();
    // Copies the input from `start` to `end` into the document as the next
    // byte block; its number, or -1 after a failure (the status is set).
    std::int32_t StoreBytes(std::int32_t start, std::int32_t end);
    bool TakeInputError();
    // Keeps the first failure.
    void Fail(std::int32_t status);
    // `done`; when false, the document's status (or MDF_MEMORYALLOCERROR)
    // becomes the reader's.
    bool Check(bool done);
    void WriteHeaderCode(const CMdfCode& code);
    // Keeps a paragraph's extended code for its start.
    void KeepParagraphWord(const CMdfCode& code);

    // Contexts and paragraph starts. EnterParagraph leaves a paragraph
    // whose text has begun as it is (a paragraph word there counts from the
    // next paragraph on); BeginParagraph, at "\par", always begins one.
    void WriteDefaultBreak();
    void WriteBreak(std::int32_t part, std::int32_t event);
    void EnterSection();
    void EnterParagraph();
    void BeginParagraph();
    bool ParagraphHasBegun() const;
    void EnterCharacter();
    // Before text (or a code that stands for text): the pending paragraph
    // starts, and no structure break is due any more.
    void EnterText();
    void HandleListText();
    void StartParagraph();
    void WritePendingParagraph();
    void ApplyCharCode(const CMdfCode& code);
    void EmitCodes(const CMdfCodeList& codes);
    void PushGroupFormat(const CMdfCodeList& format, std::int32_t depth);
    void PopGroupFormat();
    std::int16_t ReadToGroupEnd();

    // Character and paragraph words.
    void HandleCharacterWord(std::int16_t token);
    bool CharacterCode(std::int16_t token, const CMdfCodeList& format, CMdfCode& code) const;
    CMdfCode FontCode(const CMdfFontEntry& entry);
    CMdfFontEntry FontEntryOf(std::int16_t number) const;
    void ResetCharFormat();
    CMdfCodeList PlainCodes();
    void HandleParagraphWord(std::int16_t token);
    bool ParagraphCode(std::int16_t token, const CMdfCodeList& format, CMdfCode& code) const;
    bool ApplyTabWord(std::int16_t token, CMdfCode& code);
    void ClearTabs();
    void ResetParagraphFormat();
    CMdfCode SectionMarginCode(std::int16_t token, const CMdfCode& current) const;
    std::int32_t Length() const;

    // Structure: sections, tables, headers, footers, footnotes, styles.
    void HandleStructureWord(std::int16_t token);
    void HandleSectionDefaults();
    void HandleHeader();
    void EndHeader();
    void HandleFootnote();
    std::int16_t ReadFootnotes();
    void HandleStyleWord();
    void HandleVersion();

    // Unicode characters ("\uN" and its fallback, "\ucN").
    void HandleUnicodeChar();
    void HandleUnicodeSkip();
    // True when the token just read is a fallback character to drop.
    bool SkipsFallback();
    std::int32_t FallbackLength() const;
    // Writes a character: its Windows-1252 byte, or a Unicode character code.
    void WriteCodePoint(std::uint32_t code_point);
    // A high surrogate that no low one followed stands for U+FFFD.
    void EndLoneSurrogate();

    // Fields: a "HYPERLINK" field becomes a link around its result's text.
    void HandleField();
    // Reads the field that is open from the current input position up to
    // the "{" of its result; true, with the positions of that "{" and of
    // the result's text, when its instruction names a hyperlink.
    bool ScanHyperlink(std::int32_t& result_brace, std::int32_t& result_text);
    bool StartLink(std::int32_t result_brace, std::int32_t result_text);
    void EndLink();

    // The tables at the start of a document. NextTableToken: the next
    // token, which becomes the previous one; RTF_STOP on an input error.
    // TableGroupClosed: after a "}", CLOSE_BRACE when the table's group
    // (opened at `start`) closed, RTF_END when the outermost one did, else 0.
    std::int16_t NextTableToken();
    std::int16_t TableGroupClosed(std::int32_t start) const;
    void HandleFontTable();
    std::int16_t ReadFontTable();
    void HandleStyleSheet();
    std::int16_t ReadStyleSheet();
    bool StyleFormatCode(std::int16_t token, const CMdfCodeList& format, std::int16_t& last_font,
                         CMdfCode& code);

    // Writes the style table and the whole document, once.
    void Finish();

    std::int32_t status_ = 0;
    CDynString source_;
    std::unique_ptr<CBufferedFile> input_;
    // The same file, from which stored groups are copied.
    std::unique_ptr<CStream> blockSource_;
    std::int32_t inputLength_ = 0;
    std::unique_ptr<MdfTarget> output_;
    CFilterMdfDocument* document_ = nullptr;

    CDynString tokenText_;
    std::int32_t parameter_ = 0;
    bool hasParameter_ = false;
    // The input position just after the "{" of each open group, by depth.
    CDynArray<std::int32_t> groupStarts_;
    std::int16_t token_ = 0;
    std::int16_t previousToken_ = 0;
    bool takeNoNewToken_ = false;
    std::int32_t depth_ = 0;
    Context context_ = kDocument;
    bool inFontTable_ = false;
    bool inStyleSheet_ = false;
    bool inHeader_ = false;
    std::int32_t headerDepth_ = 0;
    bool inFootnotes_ = false;
    bool paragraphPending_ = false;
    std::uint16_t paragraphStyle_ = 0;
    bool breakWritten_ = false;
    bool persistFlag_ = false;
    std::int16_t defaultFont_ = 0;
    std::int32_t nextBlock_ = 0;
    CMdfCodeList charFormat_;
    CMdfCodeList paraFormat_;
    // Codes written just after the next paragraph start: the control words
    // of the paragraph outside the table, those that last to "\pard" and
    // those of one paragraph (and a list item's number, met before them).
    CMdfCodeList paragraphWords_;
    CMdfCodeList paragraphLead_;
    bool holdForParagraph_ = false;
    // The fallback length ("\uc") of each open group, by depth; how many
    // fallback characters are still to drop; a high surrogate waiting for
    // its low one.
    std::vector<std::int32_t> fallbackLengths_;
    std::int32_t fallbackLeft_ = 0;
    std::uint32_t pendingHighSurrogate_ = 0;
    // The depth of the field group of the open link and the link's number;
    // 0 while no link is open.
    std::int32_t linkDepth_ = 0;
    std::int32_t linkNumber_ = 0;
    RtfCodeListList groupFormats_;
    RtfFontList fonts_;
    // The position in `fonts_` of the first record of each font number, so
    // that a font word finds its font in one step however many there are.
    std::unordered_map<std::int16_t, std::uint32_t> fontPositions_;
    RtfStyleList styles_;
    // Where each footnote's text begins; 0 once it was read.
    RtfPositionList footnotes_;
    CMdfTabList tabs_;
    // The entry beyond the stops that the alignment and leader words prepare.
    std::int32_t pendingTabPosition_ = 0;
    std::uint8_t pendingTabType_ = 0;
    // The document margins in MDF units: left, right, top, bottom.
    std::array<std::int32_t, 4> margins_{};
};
