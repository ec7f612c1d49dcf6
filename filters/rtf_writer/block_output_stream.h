#pragma once

#include <cstdint>
#include <string>

#include "core/buffered_file.h"
#include "core/stream.h"

// A stream that stored byte blocks (CFilterMdfDocument::CopyBlockTo) are
// copied into: reading and positioning are refused (FILE_READ_ERROR,
// FILE_SEEK_ERROR).
class WriteOnlyStream : public CStream {
public:
    bool CanClose() const override { return false; }
    void Open() override {}
    void Close() override {}
    void Delete() override {}
    void Create() override {}
    int GetHandle() const override { return -1; }
    void Seek(std::int32_t) override { SetError(FILE_SEEK_ERROR); }
    std::int32_t GetLength() override { return 0; }
    void Read(void*, std::uint32_t) override { SetError(FILE_READ_ERROR); }
    void ReadSome(void*, std::uint32_t, std::uint32_t& count_read) override {
        count_read = 0;
        SetError(FILE_READ_ERROR);
    }
};

// A write-only stream onto a buffered file, so that stored byte blocks are
// copied straight into the RTF output. Writes go to the file at its
// position; the file's error is the stream's.
class BlockOutputStream : public WriteOnlyStream {
public:
    explicit BlockOutputStream(CBufferedFile& file) : file_(file) {}

    std::int32_t Tell() override { return GetError() == FILE_OK ? file_.Tell() : -1; }
    void Write(const void* buffer, std::uint32_t count) override;

private:
    CBufferedFile& file_;
};

// A write-only stream into a string: a stored block taken in whole, to be
// looked at before it is written.
class BlockTextStream : public WriteOnlyStream {
public:
    std::int32_t Tell() override { return static_cast<std::int32_t>(text_.size()); }
    void Write(const void* buffer, std::uint32_t count) override {
        text_.append(static_cast<const char*>(buffer), count);
    }

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};
