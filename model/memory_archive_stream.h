#pragma once

#include <cstdint>
#include <vector>

#include "model/archive_stream.h"

// An archive stream over a block of memory that it owns: writing past the
// end makes the block longer, reading stops at its end.
class CMemoryArchiveStream : public CArchiveStream {
public:
    // An empty block, position 0.
    CMemoryArchiveStream() = default;
    // Reads `bytes`, from position 0.
    explicit CMemoryArchiveStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    const std::vector<std::uint8_t>& GetBytes() const { return bytes_; }

    // Delivers what is left when fewer than `count` bytes are, and answers 0
    // then.
    std::uint32_t Read(void* buffer, std::uint32_t count) override;
    // 0, writing nothing, when the block cannot grow.
    std::uint32_t Write(const void* buffer, std::uint32_t count) override;
    // A position beyond the end is kept: reading there delivers nothing,
    // writing fills the gap with zeros.
    void Seek(std::uint32_t position) override { position_ = position; }
    std::uint32_t Tell() const override { return position_; }
    std::uint32_t GetLength() const override { return static_cast<std::uint32_t>(bytes_.size()); }

private:
    std::vector<std::uint8_t> bytes_;
    std::uint32_t position_ = 0;
};
