#pragma once

#include <cstdint>
#include <vector>

#include "model/archive_stream.h"

// The archive stream of a generic command: the caller's request buffer,
// read from and written over in place. It does not own the buffer, which
// must outlive it.
class ServerStream final : public CArchiveStream {
public:
    explicit ServerStream(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

    // `count` when that many bytes were left at the position; otherwise 0,
    // with the buffer and the position unchanged.
    std::uint32_t Read(void* buffer, std::uint32_t count) override;
    // Writes over the bytes at the position and makes the buffer longer
    // where it ends (a gap before the position is filled with zeros).
    // Answers `count`, or 0 without writing when the buffer cannot grow.
    std::uint32_t Write(const void* buffer, std::uint32_t count) override;
    // Any position is kept; reading beyond the end delivers nothing.
    void Seek(std::uint32_t position) override { position_ = position; }
    std::uint32_t Tell() const override { return position_; }
    std::uint32_t GetLength() const override;

private:
    std::vector<std::uint8_t>& bytes_;
    std::uint32_t position_ = 0;
};
