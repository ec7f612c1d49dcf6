#pragma once

#include <cstdint>

#include "core/stream.h"
#include "filters/html_writer/page_output.h"

// A write-only stream over the page being written, so that a stored block
// (CFilterMdfDocument::CopyBlockTo) goes straight into it. Writes go to the
// page at its end; a writer's failure becomes FILE_WRITE_ERROR. Reading,
// seeking and making the file anew set the matching error; the position is
// the count of bytes written.
class CWriterStream : public CStream {
public:
    // `page` outlives the stream.
    explicit CWriterStream(PageOutput& page) : page_(page) {}

    bool CanClose() const override { return false; }
    void Open() override {}
    void Close() override {}
    void Delete() override {}
    bool IsClosed() const override { return false; }
    void Create() override { error_ = FILE_OPEN_ERROR; }

    int GetHandle() const override { return -1; }
    void Seek(std::int32_t /*position*/) override { error_ = FILE_SEEK_ERROR; }
    std::int32_t Tell() override { return error_ == FILE_OK ? written_ : -1; }
    std::int32_t GetLength() override { return error_ == FILE_OK ? written_ : 0; }
    void Read(void* /*buffer*/, std::uint32_t /*count*/) override { error_ = FILE_READ_ERROR; }
    void Write(const void* buffer, std::uint32_t count) override;
    void ReadSome(void* /*buffer*/, std::uint32_t /*count*/, std::uint32_t& count_read) override {
        count_read = 0;
        error_ = FILE_READ_ERROR;
    }

private:
    PageOutput& page_;
    std::int32_t written_ = 0;
};
