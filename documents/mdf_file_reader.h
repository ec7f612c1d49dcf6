#pragma once

#include <cstdint>
#include <memory>

#include "core/buffered_file.h"
#include "documents/mdf_stream.h"

// The characters of one MDF file, read in binary mode; a bare name is
// resolved in the user file area (AREA_USER, core/file_area.h). A file
// that cannot be opened gives status MDF_FILEOPENFAILED, a read error
// MDF_READERROR; either ends the characters.
class CMdfFileReader : public CMdfStream {
public:
    explicit CMdfFileReader(const CDynString& name);

    // The next byte, 0 to 255; -1 at the end of the file or on an error.
    int Next() override;
    void Rewind() override;
    // Steps back `count` characters, never before the start.
    void Back(std::int32_t count) override;
    // The last character as a one-character text; empty after the end.
    CDynString GetText() override;

    // The file's length in bytes when it was opened; -1 when unknown.
    std::int32_t GetLength() const { return length_; }

private:
    std::unique_ptr<CBufferedFile> file_;
    std::int32_t last_ = -1;
    std::int32_t length_ = 0;
};
