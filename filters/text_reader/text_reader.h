#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/buffered_file.h"
#include "core/dyn_string.h"
#include "core/oem_code_page.h"
#include "documents/mdf_code_list.h"
#include "filters/mdf/filter_document.h"
#include "filters/mdf/mdf_target.h"
#include "filters/text_reader/line_text.h"
#include "filters/text_reader/text_form_codes.h"
#include "filters/text_reader/text_lines.h"
#include "filters/text_reader/text_scan.h"

// The plain-text reader: a text file into an MDF document
// (filters/text_reader/README.md). A pre-scan decides the text's encoding
// (UTF-8, Windows-1252 or the OEM code page), its line ends and whether
// every line is short (at most kShortLineLimit characters). Short lines
// are joined into paragraphs where the plain-text writer wraps them back
// in the same place, so that a text that is not translated comes back byte
// for byte; in long-line text every line is a paragraph. The header
// records the encoding and the line ends (filters/text_reader/
// text_form_codes.h).
//
// One object per conversion: construct (source opened, target's writer
// made), Read, destroy. The MDF text goes into a new file beside the target
// that takes its place only when the document was written whole; otherwise
// the destructor gives it up and the old target stays as it was.
//
// Status: 0 or an MDF_ code (documents/mdf_status.h): MDF_INPUTFILEOPENERROR
// when the source cannot be opened, MDF_ERRORCREATINGOUTPUTFILE when the
// target cannot be made, MDF_READERROR for a failed read of the text,
// MDF_SEEKERROR when the text cannot be read a second time, MDF_WRITEFAILED
// when the target cannot be put in place, or the document's
// own failure.
class TextReader {
public:
    // Lines of at most this many characters are joined into paragraphs.
    static constexpr std::uint32_t kShortLineLimit = 128;

    TextReader(const CDynString& source, const CDynString& target, OemCodePage page);
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    std::int32_t GetStatus() const { return status_; }
    bool HasShortLines() const { return shortLines_; }
    bool IsOemText() const { return encoding_ == TextEncoding::kOem; }
    TextEncoding GetEncoding() const { return encoding_; }
    const TextForm& GetForm() const { return form_; }
    std::uint32_t GetLongestLine() const { return longestLine_; }

    // Pre-scan, header codes, body and the document's final write.
    void Read();
    // Reads the whole text once: the encoding, the line end of the first
    // line (the text's), whether the last line ended, and the longest line
    // (the last one too, with or without a line end).
    void Prescan();

private:
    // The lines after the first paragraph start.
    void ReadBody(TextLineSource& lines);
    // Whether `next` joins the paragraph whose last line so far was
    // `previous`: where the writer breaks the joined text at the same
    // blank again.
    bool Joins(const LineText& previous, const LineText& next,
               const std::optional<LineEnd>& next_end, LineEnd paragraph_end) const;
    bool Rewind();
    void Fail(std::int32_t status);
    bool Check(bool done);
    // A paragraph of the text: the line end of its lines, how many lines
    // it joins, and its MDF text.
    struct Paragraph {
        LineEnd end;
        std::uint32_t lines;
        std::string text;
    };
    // The paragraph start of `paragraph` (with "pL0" where its lines end
    // otherwise than the text's, "pW0" when it is one line of short-line
    // text) and its text.
    bool WriteParagraph(const Paragraph& paragraph);
    void Finish();

    std::int32_t status_ = 0;
    OemCodePage page_;
    std::unique_ptr<CBufferedFile> input_;
    std::unique_ptr<MdfTarget> output_;
    CFilterMdfDocument* document_ = nullptr;
    bool shortLines_ = false;
    TextEncoding encoding_ = TextEncoding::kWindows1252;
    TextForm form_;
    std::uint32_t longestLine_ = 0;
    CMdfCodeList sectionFormat_;
    CMdfCodeList paragraphFormat_;
};
