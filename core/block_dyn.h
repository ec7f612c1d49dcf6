#pragma once

#include <cstdint>

#include "core/block_pool.h"

// A shared, reference-counted block of raw bytes (byte images of compiled rule
// programs and their constant tables). Copies share one buffer; every change
// makes the buffer private first.
class CBlockDyn {
public:
    // The empty block: no buffer.
    CBlockDyn() = default;
    CBlockDyn(const CBlockDyn& other) = default;
    CBlockDyn(CBlockDyn&& other) noexcept = default;
    CBlockDyn& operator=(const CBlockDyn& other) = default;
    CBlockDyn& operator=(CBlockDyn&& other) noexcept = default;
    ~CBlockDyn() = default;

    // A private copy of `length` bytes. A null `bytes` ends the process
    // through BlockDynError. A length of 0 still gets a buffer.
    CBlockDyn(const void* bytes, std::uint32_t length);

    // `count` copies of `byte`.
    CBlockDyn(unsigned char byte, std::uint32_t count);

    // The bytes; for the empty block a pointer to a single zero byte.
    const unsigned char* GetData() const;
    std::uint32_t GetLength() const { return buffer_ ? buffer_->length : 0; }

    void AppendByte(unsigned char byte);

    // Appends the other block's bytes. The own buffer is made private even
    // when there is nothing to append.
    void Append(const CBlockDyn& other);

    // Makes the buffer private with room for `length` bytes and sets the
    // length to `length`; returns the bytes for writing. The bytes up to the
    // old length keep their values, the others are undefined until written.
    unsigned char* GetBuffer(std::uint32_t length);

    // The bytes from `offset`, at most `count` of them; the empty block when
    // the offset is at or past the end or the count is 0.
    CBlockDyn Mid(std::uint32_t offset, std::uint32_t count) const;

private:
    CBlockRef<BlockClient::Bytes> buffer_;
};
