#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/buffered_file.h"
#include "core/dyn_string.h"
#include "core/oem_code_page.h"
#include "filters/mdf/filter_document.h"
#include "filters/text_reader/text_form_codes.h"
#include "filters/text_writer/line_wrapper.h"

// The plain-text writer: an MDF document back into a text file
// (filters/text_writer/README.md), in the form the plain-text reader
// recorded (filters/text_reader/text_form_codes.h): UTF-8 (with its
// byte-order mark when it had one), UTF-16 with its mark in its byte order,
// Windows-1252 or the OEM code page, and its own line ends. Every paragraph
// start but the first is a line end; text that came from short lines is
// wrapped again at the width it had (LineWrapper), but for a paragraph that
// was one line ("pW0"), and a text whose last line ended ends with a line
// end. A character that Windows-1252 lacks ("eu0") is written in UTF-8; a
// document of another encoding that holds one is written in UTF-8 whole.
//
// One object per conversion: construct (the source opened, the target's
// new file made), Write, destroy. The text is written into a new file
// beside the target that takes its place only when Write succeeded; after
// a failure the destructor deletes it and the old target stays.
//
// Status: 0 or an MDF_ code (documents/mdf_status.h): MDF_INPUTFILEOPENERROR
// when the source cannot be opened, MDF_ERRORCREATINGOUTPUTFILE when the
// target cannot be made or put in place, the document's own failure, or
// the file layer's error of a failed write (core/file_object.h).
class TextWriter {
public:
    // The width of the wrapped lines when the document does not say it.
    static constexpr std::int32_t kDefaultLineWidth = 80;

    TextWriter(const CDynString& source, const CDynString& target, OemCodePage page);
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;
    ~TextWriter();

    std::int32_t GetStatus() const { return status_; }
    bool HasShortLines() const { return shortLines_; }
    bool IsOemText() const { return oemText_; }
    const TextForm& GetForm() const { return form_; }
    std::int32_t GetLineWidth() const { return lineWidth_; }

    // Header, body, and the target put in place; true when the status is 0.
    bool Write();
    // Reads the header's 'd' 'A', 'd' 'B', 'd' 'i', 'd' 'U' and 'd' 'L'
    // codes; false with the status set on a failure.
    bool ReadHeader();
    // Writes the body's paragraphs and text.
    void WriteBody();

private:
    void Fail(std::int32_t status);
    bool OpenDocument();
    bool OpenPartialFile();
    void DropPartialFile();
    // Writes the document again from its start, in UTF-8: it holds a
    // character that its own encoding lacks.
    bool WriteAgainInUtf8();
    // The bytes each Windows-1252 character is written as.
    void MakeCharacterTable();
    // Writes the UTF-8 or 8-bit `bytes` in the text's encoding: as they
    // are, or in UTF-16.
    void Put(std::string_view bytes);
    void PutBytes(std::string_view bytes);
    void StartParagraph(std::uint16_t style);
    // The characters of an MDF text run: escapes decoded, line feeds
    // dropped.
    void WriteText(const CDynString& text);
    // A character that Windows-1252 lacks; false when the text is not
    // UTF-8.
    bool WriteUnicodeChar(std::uint32_t code_point);
    void TakeSectionWidth(const CMdfCodeList& codes);
    std::size_t WrapWidth() const;

    std::int32_t status_ = 0;
    OemCodePage page_;
    CDynString sourcePath_;
    std::unique_ptr<CFilterMdfDocument> document_;
    CDynString targetPath_;
    // The new file beside the target, which takes its place when whole.
    CDynString partialPath_;
    std::unique_ptr<CBufferedFile> output_;
    bool committed_ = false;
    bool shortLines_ = true;
    bool oemText_ = false;
    TextForm form_;
    // Set when the text is written again in UTF-8.
    bool forceUtf8_ = false;
    // Set when a character that the text's encoding lacks was met.
    bool needsUtf8_ = false;
    std::int32_t lineWidth_ = kDefaultLineWidth;
    // Whether the header gave the width ('d' 'i'); otherwise the section
    // layout ('s' 'i') the reader writes gives it.
    bool widthFromHeader_ = false;
    bool firstParagraph_ = true;
    // The line end of the paragraph being written.
    LineEnd paragraphEnd_ = LineEnd::kCrLf;
    std::array<std::string, 256> characterBytes_;
    LineWrapper wrapper_;
};
