#pragma once

#include <cstdint>
#include <memory>

#include "core/buffered_file.h"
#include "core/dyn_string.h"
#include "documents/mdf_chunk_store.h"
#include "documents/mdf_code.h"
#include "documents/mdf_code_list.h"
#include "documents/mdf_font_table.h"

// Where MDF text goes. Everything ends in PutBytes; the other operations
// answer 0.
class CMdfWriter {
public:
    // The most bytes one PutBytes call carries.
    static constexpr std::uint32_t kMostBytes = 0xffff;

    CMdfWriter() = default;
    CMdfWriter(const CMdfWriter&) = delete;
    CMdfWriter& operator=(const CMdfWriter&) = delete;
    virtual ~CMdfWriter() = default;

    // One "dh0" code per font, numbered by its list position rather than
    // its own index. Documents do not use it: their character codes refer
    // to the fonts' own indexes (CMdfDocument::Write writes those).
    virtual int WriteFontTable(const CMdfFontTable& fonts);
    virtual int WriteCodeList(const CMdfCodeList& codes);
    virtual int WriteCode(const CMdfCode& code);
    virtual int WriteChar(char character);
    // The text in pieces of at most kMostBytes.
    virtual int WriteString(const CDynString& text);
    virtual void PutBytes(const char* bytes, std::uint16_t length) = 0;
};

// Writes every chunk of a section of `store` to `writer`; false when the
// store has failed, so that bytes were lost.
bool WriteChunkSection(CMdfChunkStore& store, std::int32_t section, CMdfWriter& writer);

// Writes to a file through the file layer (a bare name lies in the
// temporary file area). The text goes to "<name>.part" beside it, made new
// (a leftover of that name is removed first, never written through), which replaces any file of the
// name in one step when the writer is closed without an error; a failure leaves the file that was
// there and no partial file. Status 3 (FILE_OPEN_ERROR) and nothing written when the file cannot be
// made; otherwise the file's own error state (core/file_object.h).
class CMdfStreamWriter : public CMdfWriter {
public:
    explicit CMdfStreamWriter(const CDynString& path);
    // Closes the writer when the caller did not.
    ~CMdfStreamWriter() override;

    void PutBytes(const char* bytes, std::uint16_t length) override;
    // Writes what is buffered and puts the file in its place; the status
    // afterwards. Later calls answer the same status.
    std::int32_t Close();
    // Gives the text up: "<name>.part" is deleted and the file of the name
    // stays as it was. Close then answers the status without writing.
    void Abandon();
    std::int32_t GetStatus() const { return status_; }

private:
    void TakeFileError();

    CDynString target_;
    CDynString partial_;
    std::unique_ptr<CBufferedFile> file_;
    std::int32_t status_ = 0;
};
