#pragma once

#include <cstdint>

// The byte stream under a binary archive (model/bin_archive.h): the archive
// reads and writes through it and asks how many bytes are left to read.
// Positions and lengths count bytes from the start of the stream.
class CArchiveStream {
public:
    CArchiveStream() = default;
    CArchiveStream(const CArchiveStream&) = delete;
    CArchiveStream& operator=(const CArchiveStream&) = delete;
    virtual ~CArchiveStream() = default;

    // Reads `count` bytes at the position into `buffer` and moves past them.
    // Answers `count` when all of them came, 0 otherwise; bytes that did not
    // come leave the buffer unchanged there.
    virtual std::uint32_t Read(void* buffer, std::uint32_t count) = 0;
    // Writes `count` bytes at the position and moves past them. Answers
    // `count` when all of them were written, 0 otherwise.
    virtual std::uint32_t Write(const void* buffer, std::uint32_t count) = 0;
    virtual void Seek(std::uint32_t position) = 0;
    virtual std::uint32_t Tell() const = 0;
    // The position of the stream's end.
    virtual std::uint32_t GetLength() const = 0;
};
