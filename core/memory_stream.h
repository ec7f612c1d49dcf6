#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/stream.h"

// A read-only stream over bytes that it holds: a file image made in memory
// read through the same code that reads files. Like a package member it has
// no system file: Open, Close and Delete do nothing and IsClosed is always
// true.
class CMemoryStream : public CStream {
public:
    explicit CMemoryStream(std::string bytes) : bytes_(std::move(bytes)) {}

    bool CanClose() const override { return false; }
    void Open() override {}
    void Close() override {}
    void Delete() override {}
    bool IsClosed() const override { return true; }
    // Sets FILE_OPEN_ERROR: the bytes cannot be made anew.
    void Create() override;

    // -1: there is no system handle.
    int GetHandle() const override { return -1; }
    // Stores the position, unchecked.
    void Seek(std::int32_t position) override { position_ = position; }
    std::int32_t Tell() override { return error_ == FILE_OK ? position_ : -1; }
    std::int32_t GetLength() override {
        return error_ == FILE_OK ? static_cast<std::int32_t>(bytes_.size()) : 0;
    }
    // ReadSome, then FILE_READ_ERROR when fewer than `count` bytes came.
    void Read(void* buffer, std::uint32_t count) override;
    // Sets FILE_WRITE_ERROR: the stream is read-only.
    void Write(const void* buffer, std::uint32_t count) override;
    // Reads up to `count` bytes at the position, never past the end, and
    // advances the position; FILE_READ_ERROR (0 bytes read) when the
    // position is not inside the bytes.
    void ReadSome(void* buffer, std::uint32_t count, std::uint32_t& count_read) override;

private:
    std::string bytes_;
};

// The whole of `file`, read from its start in one read, as a memory stream:
// for data files that are read in many small pieces. Null when the file is
// null, its length cannot be had or the read fails; `file` is closed either
// way.
std::unique_ptr<CStream> ReadFileImage(std::unique_ptr<CStream> file);
