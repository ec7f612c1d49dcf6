#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/buffered_file.h"
#include "core/dyn_string.h"
#include "core/oem_code_page.h"
#include "documents/mdf_code_list.h"
#include "documents/mdf_writer.h"
#include "filters/mdf/filter_document.h"
#include "filters/mdf/mdf_target.h"

// The plain-text reader: a text file into an MDF document
// (filters/text_reader/README.md). A pre-scan decides whether the text is
// in the OEM code page or in Windows-1252 and whether every line is short
// (at most kShortLineLimit characters); short lines are joined into
// paragraphs, while in long-line text every line break is a paragraph
// break. The zero byte and the byte 26 are blanks.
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
    bool IsOemText() const { return oemText_; }
    std::uint32_t GetLongestLine() const { return longestLine_; }

    // Pre-scan, header codes, body and the document's final write.
    void Read();
    // Reads the whole text once: the longest line (the last one too, with
    // or without a line end) and the OEM decision.
    void Prescan();
    // The text after the first paragraph start.
    void ReadBody();
    // One line of short-line text; false when the text has ended.
    bool ReadLine();

private:
    // The next byte of the input, the byte held back after a lone carriage
    // return first; -1 at the end of the input or after a read failure
    // (which sets the status).
    int NextByte();
    // The next byte of the text: the zero byte and the byte 26 read as a
    // blank, but a byte 26 that is the last of the file, which ends it.
    int ReadInputByte();
    int ReadRawByte();
    bool Rewind();
    void Fail(std::int32_t status);
    bool Check(bool done);
    bool WriteParagraphStart();
    // `byte` of the text as MDF text onto `out`: '\', '<' and '>' as their
    // escapes, a byte of 128 or more converted from the OEM code page in OEM
    // text.
    void AppendTextByte(int byte, std::string& out) const;
    bool WritePendingText(const std::string& text);
    void ReadLongLines();
    void Finish();

    std::int32_t status_ = 0;
    OemCodePage page_;
    std::unique_ptr<CBufferedFile> input_;
    std::unique_ptr<MdfTarget> output_;
    CFilterMdfDocument* document_ = nullptr;
    bool shortLines_ = false;
    bool oemText_ = false;
    bool textEnded_ = false;
    std::uint32_t longestLine_ = 0;
    // The escaped text of the current line; it grows with the line.
    std::string lineBuffer_;
    int pendingChar_ = -1;
    // The byte read after a byte 26 to see whether the file ends there.
    int lookahead_ = -1;
    // The length in bytes of the line written last; 0 after a paragraph
    // break.
    std::size_t previousLineLength_ = 0;
    CMdfCodeList sectionFormat_;
    CMdfCodeList paragraphFormat_;
};
