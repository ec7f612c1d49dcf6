#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dyn_string.h"
#include "documents/mdf_code.h"
#include "documents/mdf_code_list.h"
#include "documents/mdf_writer.h"
#include "filters/html/html_tag_table.h"
#include "filters/html/page_encoding.h"
#include "filters/mdf/filter_document.h"
#include "filters/mdf/mdf_target.h"

// The HTML reader: one pass over an HTML page that writes an MDF document
// (filters/html_reader/README.md). Text becomes MDF text; block tags start
// paragraphs of their styles; bold, italic and the like become character
// codes; anchors go to an anchor table at the end of the header; every
// other piece of markup is kept verbatim as a numbered byte block that an
// "eq" code of the text refers to, so that the HTML writer can rebuild the
// page around the translated text.
//
// One object per conversion: construct (the page read, the target made),
// then ConvertHtmlToMdf. The MDF file is written beside the target and put
// in its place only whole. The status is 0 or the first failure, an MDF_
// code (documents/mdf_status.h): MDF_FILEOPENFAILED when the page cannot
// be read, MDF_ERRORCREATINGOUTPUTFILE when the target cannot be made,
// MDF_MEMORYALLOCERROR, MDF_UNKNOWNSOURCEFORMAT when the page ends inside a
// tag, MDF_TOOMANYGRAPHICS past kMostBlocks blocks, MDF_COMPLEXFILE past
// kDeepestInlineNesting open inline elements or kLongestCodeRun codes in a
// row, or a failure of the document; no file is left after a failure.
class HtmlReader {
public:
    // The longest tag text kept whole; a longer tag is stored as blocks up
    // to its '>' as it is read, and does nothing else.
    static constexpr std::size_t kLongestTag = 64 * 1024;
    // A block of markup grows to about this size before it is stored.
    static constexpr std::size_t kLargestBlock = 64 * 1024;
    // The highest block and anchor number (an MDF number has four digits).
    static constexpr std::uint16_t kMostBlocks = 9999;
    static constexpr std::uint16_t kMostAnchors = 9999;
    // The most character codes written one after another, with no text,
    // markup or paragraph between them: the MDF readers take such a row as
    // one list.
    static constexpr std::size_t kLongestCodeRun = 4096;
    // The most inline elements (character styles and anchors) open at
    // once: a page that nests them deeper is refused.
    static constexpr std::size_t kDeepestInlineNesting = 512;
    // The number of style indexes of the style sheet.
    static constexpr std::size_t kStyleIndexes = 38;

    // Reads the page `source` (a bare name lies in the user file area) and
    // makes the MDF document for `target`; GetStatus tells whether both
    // were done.
    HtmlReader(const CDynString& source, const CDynString& target);
    HtmlReader(const HtmlReader&) = delete;
    HtmlReader& operator=(const HtmlReader&) = delete;

    std::int32_t GetStatus() const { return status_; }

    // The run: the style sheet, the scan, the page's encoding and the
    // anchor table, the document written and closed.
    void ConvertHtmlToMdf();

private:
    enum class ScanState { kText, kLineStart, kTag, kEntity };
    struct Anchor {
        std::string tag_text;
    };

    // The style sheet (html_style_sheet.cc).
    void WriteStyleSheet();
    CMdfCodeList NormalCodes() const;

    // The character loop (html_scan.cc).
    void ScanHtml();
    // One byte in each state; false when the byte is to be handled again
    // (in the state now set).
    bool ScanText(unsigned char byte);
    bool ScanTag(unsigned char byte);
    bool ScanEntity(unsigned char byte);
    void EndEntity(bool semicolon);
    // Stores the body of a protected element up to its end tag, byte for
    // byte; the position is left at the end tag's '<'.
    void KeepProtectedBody();

    // Tags (html_tags.cc).
    void HandleTag(std::string_view tag_text);
    void HandleBlockTag(const HtmlTagRow& row, bool opening);
    void HandleImage(std::string_view tag_text);
    void WriteCharacterCodes(CMdfCodeList& codes, int character_code, bool opening) const;
    void KeepTag(std::string_view tag_text);

    // Inline elements (html_inline.cc).
    void HandleAnchor(std::string_view tag_text, bool opening);
    void HandleCharacterStyle(const HtmlTagRow& row, std::string_view tag_text, bool opening);
    // Counts an element opening; fails the page past kDeepestInlineNesting.
    void OpenInlineElement();
    // True when the closing tag closes the element held back: both tags are
    // then kept as markup.
    bool CloseHeldOpening(const HtmlTagRow& row, std::string_view tag_text, bool has_attributes);
    // Writes the codes of the element held back, before whatever follows it.
    void ReleaseHeldOpening();
    // Keeps the part of an overlong tag read so far (`comment` for a
    // comment's).
    void KeepTagPiece(bool comment);

    // Output (html_output.cc).
    void FlushText();
    void StoreHiddenText(std::string_view bytes);
    // Stores markup already in the page's character set.
    void StoreMarkup(std::string_view markup);
    void StoreBlock();
    void WriteCode(const CMdfCode& code);
    void WriteFormatCode(const CMdfCode& code);
    void StartParagraph();
    void StartBreakParagraph();
    void StartParagraphOf(const char* name, std::uint16_t output);
    // The page's encoding and its anchor table, at the end of the header.
    void WriteEncodingAndAnchors();
    void Finish();

    // The page's bytes as stored markup, in the page's own character set,
    // the stand-ins of a UTF-8 or UTF-16 page taking their runs in order.
    std::string MarkupBytes(std::string_view bytes);
    std::string TakeRun();
    // Appends bytes of the page to the text as MDF text; each stand-in
    // writes the characters of its run as "eu0" codes.
    void AddPageText(std::string_view bytes);
    // Appends a character to the text: its Windows-1252 byte (a value up to
    // 255 its own byte), or an "eu0" code when Windows-1252 lacks it.
    void AddCharacter(std::uint32_t code_point);
    // Writes the "eu0" code of a character after the text before it.
    void WriteUnicodeChar(std::uint32_t code_point);

    // Keeps the first failure.
    void Fail(std::int32_t status);
    // `done`; when false, the document's status (or MDF_MEMORYALLOCERROR)
    // becomes the reader's.
    bool Check(bool done);

    std::int32_t status_ = 0;
    std::string page_;
    // The page's encoding (filters/html_reader/page_charset.h): the markup
    // of a UTF-8 or UTF-16 page is stored in UTF-8, and each stand-in byte
    // takes the next run.
    PageEncoding encoding_ = PageEncoding::kWindows1252;
    std::vector<std::string> runs_;
    // The page's byte-order mark in UTF-8, or empty: the first markup.
    std::string mark_;
    // The line end of the page's first line, which every line break the
    // reader keeps as markup is written with: "\r\n" or "\n".
    std::string line_end_ = "\r\n";
    std::size_t next_run_ = 0;
    std::size_t position_ = 0;
    std::unique_ptr<MdfTarget> output_;
    CFilterMdfDocument* document_ = nullptr;

    std::uint16_t blocks_ = 0;
    // Markup waiting to be stored as one block before the next text or code.
    std::string pending_block_;
    CMdfCodeList current_format_;
    std::array<std::uint16_t, kStyleIndexes> font_indexes_{};
    std::array<std::uint16_t, kStyleIndexes> style_numbers_{};
    std::uint16_t normal_style_ = 0;
    std::vector<Anchor> anchors_;
    std::uint16_t last_anchor_ = 0;

    // The opening of an inline element is held back until something
    // follows it: when that is its own closing tag, both are kept as
    // markup.
    struct HeldOpening {
        // The opening tag as markup.
        std::string markup;
        CMdfCodeList codes;
        // The element's character code; 0 for an anchor.
        int character_code = 0;
    };
    std::optional<HeldOpening> held_;
    // The open character-style elements, the innermost last, and whether
    // an anchor is open. An element inside another of its own tag is kept
    // as markup, its closing tag too.
    struct OpenTag {
        int character_code = 0;
        bool kept = false;
    };
    std::vector<OpenTag> open_tags_;
    bool anchor_open_ = false;
    // The character codes written since the last text, block or paragraph.
    std::size_t codes_in_run_ = 0;
    // The last thing written was a line break ("cB", or one kept as
    // markup): a line feed after it is an empty line.
    bool after_line_break_ = false;

    ScanState state_ = ScanState::kText;
    std::string text_;
    std::string tag_text_;
    bool tag_overlong_ = false;
    bool overlong_comment_ = false;
    std::string entity_;
    bool last_text_without_blank_ = false;
    bool blank_pending_ = false;
    bool inside_pre_ = false;
    // The name of the protected element whose body follows, as read.
    std::string protected_name_;
};
