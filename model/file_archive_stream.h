#pragma once

#include <cstdint>

#include "core/stream.h"
#include "model/archive_stream.h"

// An archive stream over an open file stream (a disk file or a packaged
// member), which it does not own. Any error of the file makes the
// operation answer 0; the error stays in the file for its owner.
class CFileArchiveStream : public CArchiveStream {
public:
    explicit CFileArchiveStream(CStream& file) : file_(file) {}

    std::uint32_t Read(void* buffer, std::uint32_t count) override;
    std::uint32_t Write(const void* buffer, std::uint32_t count) override;
    void Seek(std::uint32_t position) override;
    // 0 while the file holds an error.
    std::uint32_t Tell() const override;
    std::uint32_t GetLength() const override;

private:
    CStream& file_;
};
