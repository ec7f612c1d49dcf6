#pragma once

#include <cstdint>

// A set of a fixed number of bits whose buffer is shared between copies and
// copied before a change, so that creating and copying sets is cheap and a
// change never shows through another copy. A set without a buffer has every
// bit 0. Bit i lives in byte i / 8 under the mask 1 << (i % 8).
//
// The buffer comes from the general heap (core/heap_seam.h). When it cannot
// be allocated the status becomes 3000, the set is left without a buffer and
// the change that needed it is skipped.
class CBitSet {
public:
    explicit CBitSet(std::uint32_t bitCount) : bit_count_(bitCount) {}

    // The bytes that hold `bitCount` bits.
    static std::uint32_t ByteCountOf(std::uint32_t bitCount) {
        return static_cast<std::uint32_t>((std::uint64_t{bitCount} + 7) / 8);
    }
    // Shares the other's buffer and takes its bit count; the status is 0.
    CBitSet(const CBitSet& other);
    // Shares the other's buffer and takes its bit count; the status is kept.
    CBitSet& operator=(const CBitSet& other);
    virtual ~CBitSet();

    std::int32_t GetStatus() const { return status_; }
    // For readers of stored sets: the status as it was stored.
    void SetStatus(std::int32_t status) { status_ = status; }
    std::uint32_t GetBitCount() const { return bit_count_; }

    // True when the set has no buffer.
    bool IsNull() const { return buffer_ == nullptr; }
    // True when there is no buffer or every bit is 0.
    bool IsEmpty() const;
    // Drops the buffer: every bit becomes 0.
    void Clear() { Release(); }

    // Bits at or beyond the bit count are ignored: setting changes nothing
    // and testing answers 0.
    void SetBit(std::uint32_t bit, bool value);
    int TestBit(std::uint32_t bit) const;

    // Without a buffer in `other`, this set becomes empty. Otherwise, when
    // this set has a buffer, each byte up to the smaller byte count is ANDed
    // with the other's; bytes beyond it are kept.
    void And(const CBitSet& other);
    // Without a buffer in `other`, nothing happens. Otherwise each byte up to
    // the smaller byte count is ORed with the other's (a missing buffer is
    // made first).
    void Or(const CBitSet& other);

    // Equal bit counts, and either one buffer, or both sets empty, or every
    // byte the same.
    bool operator==(const CBitSet& other) const;

    // Copies the smaller of n and the byte count from `source` into the set.
    void SetBytes(const std::uint8_t* source, std::uint32_t n);
    // Writes the smaller of n and (bit count + 7) / 8 bytes to `destination`,
    // zeros when there is no buffer. Returns the set's byte count, or 0 when
    // it has no buffer.
    std::uint32_t GetBytes(std::uint8_t* destination, std::uint32_t n) const;

    // Before a write: gives the set a private buffer (a zeroed one when it
    // had none, a copy when it shared one). False when memory ran out.
    bool MakeUnique();
    // Drops this set's reference to its buffer; the set has none afterwards.
    void Release();

private:
    struct Buffer;

    std::int32_t status_ = 0;
    std::uint32_t bit_count_;
    Buffer* buffer_ = nullptr;
};
