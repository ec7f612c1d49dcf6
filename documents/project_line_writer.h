#pragma once

#include <cstdint>

#include "core/buffered_file.h"
#include "documents/mdf_writer.h"

// Writes MDF text into an open project file as lines that each begin with
// 'H': making the writer writes 'H'; each piece is written, ended by a line
// feed and followed by the next line's 'H'; the writer's end writes the last
// line feed. So the pieces "a" and "b" give "Ha\nHb\nH\n". A piece ends at
// its first zero byte. The file's errors stay in the file (its GetError).
class CProjectLineWriter : public CMdfWriter {
public:
    // `file` must outlive the writer.
    explicit CProjectLineWriter(CBufferedFile& file);
    ~CProjectLineWriter() override;

    void PutBytes(const char* bytes, std::uint16_t length) override;

private:
    CBufferedFile& file_;
};
