#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/buffered_file.h"
#include "core/dyn_string.h"
#include "core/oem_code_page.h"
#include "filters/mdf/filter_document.h"

// The plain-text writer: an MDF document back into a text file
// (filters/text_writer/README.md). Every paragraph start but the first is a
// line end (carriage return and line feed); text that came from short
// lines is wrapped again at the width it had, text from the OEM code page
// goes back into it.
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
    std::int32_t GetLineWidth() const { return lineWidth_; }

    // Header, body, and the target put in place; true when the status is 0.
    bool Write();
    // Reads the header's 'd' 'A', 'd' 'B' and 'd' 'i' codes; false with the
    // status set on a failure.
    bool ReadHeader();
    // Writes the body's paragraphs and text.
    void WriteBody();

private:
    void Fail(std::int32_t status);
    void Put(const std::string& bytes);
    void PutLineEnd();
    // The characters of an MDF text run: escapes decoded, line feeds
    // dropped, converted to the OEM code page in OEM text.
    std::string DecodeText(const CDynString& text) const;
    void WriteText(const std::string& text);
    // Adds the characters to the word being collected, writing each word
    // that a blank or control character ends.
    void WriteWrapped(const std::string& text);
    // Writes the word collected, after a line end when it would pass the
    // width.
    void PutWord();
    void TakeSectionWidth(const CMdfCodeList& codes);

    std::int32_t status_ = 0;
    OemCodePage page_;
    std::unique_ptr<CFilterMdfDocument> document_;
    CDynString targetPath_;
    // The new file beside the target, which takes its place when whole.
    CDynString partialPath_;
    std::unique_ptr<CBufferedFile> output_;
    bool committed_ = false;
    bool shortLines_ = true;
    bool oemText_ = false;
    std::int32_t lineWidth_ = kDefaultLineWidth;
    // Whether the header gave the width ('d' 'i'); otherwise the section
    // layout ('s' 'i') the reader writes gives it.
    bool widthFromHeader_ = false;
    bool firstParagraph_ = true;
    // The wrapping state of the paragraph being written.
    std::string word_;
    std::int32_t column_ = 0;
};
