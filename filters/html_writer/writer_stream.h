#pragma once

#include <cstdint>

#include "core/stream.h"
#include "documents/mdf_writer.h"

// A write-only stream over a writer, so that a stored block
// (CFilterMdfDocument::CopyBlockTo) goes straight into the file being
// written. Writes go to the writer at its end; a writer's failure becomes
// FILE_WRITE_ERROR. Reading, seeking and making the file anew set the
// matching error; the position is the count of bytes written.
class CWriterStream : public CStream {
public:
    // `writer` outlives the stream.
    explicit CWriterStream(CMdfStreamWriter& writer) : writer_(writer) {}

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
    CMdfStreamWriter& writer_;
    std::int32_t written_ = 0;
};
