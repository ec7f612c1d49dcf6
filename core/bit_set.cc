/*
 * Keeps a fixed number of bits in a counted heap buffer that copies share until one of them
 * changes. The methods that write bits first call MakeUnique and give up when it fails; the
 * reading ones take a missing buffer as all zeros. The count is a plain integer, so sets sharing a
 * buffer must not be copied, changed or released on several threads at once.
 */
#include "core/bit_set.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/heap_seam.h"

// One heap allocation: this header followed by ByteCountOf(bit count) bytes.
// A buffer travels with the bit count of the set that made it.
struct CBitSet::Buffer {
    // The number of sets pointing at this buffer: MakeUnique starts it at 1, and Release frees the
    // buffer when it reaches 0.
    std::int32_t refs;

    std::uint8_t* Bytes() { return reinterpret_cast<std::uint8_t*>(this + 1); }
};

CBitSet::CBitSet(const CBitSet& other) : bit_count_(other.bit_count_), buffer_(other.buffer_) {
    if (buffer_ != nullptr) {
        ++buffer_->refs;
    }
}

CBitSet& CBitSet::operator=(const CBitSet& other) {
    if (this == &other) {
        return *this;
    }
    // Needs the self-assignment test above, or it could free the buffer taken next. Two different
    // sets sharing a buffer count at least 2, so it survives this.
    Release();
    buffer_ = other.buffer_;
    if (buffer_ != nullptr) {
        ++buffer_->refs;
    }
    bit_count_ = other.bit_count_;
    return *this;
}

CBitSet::~CBitSet() {
    Release();
}

bool CBitSet::IsEmpty() const {
    if (buffer_ == nullptr) {
        return true;
    }
    const std::uint8_t* bytes = buffer_->Bytes();
    return std::all_of(bytes, bytes + ByteCountOf(bit_count_),
                       [](std::uint8_t b) { return b == 0; });
}

void CBitSet::SetBit(std::uint32_t bit, bool value) {
    // The range is tested first, so a bit out of range never causes an allocation.
    if (bit >= bit_count_ || !MakeUnique()) {
        return;
    }
    std::uint8_t& byte = buffer_->Bytes()[bit / 8];
    // Bit 10 lies in byte 1 under the mask 1 << 2, which is 4.
    const auto mask = static_cast<std::uint8_t>(1u << (bit % 8));
    byte = value ? static_cast<std::uint8_t>(byte | mask) : static_cast<std::uint8_t>(byte & ~mask);
}

int CBitSet::TestBit(std::uint32_t bit) const {
    if (buffer_ == nullptr || bit >= bit_count_) {
        return 0;
    }
    return (buffer_->Bytes()[bit / 8] >> (bit % 8)) & 1;
}

void CBitSet::And(const CBitSet& other) {
    // A missing buffer stands for zeros, and ANDing with zeros gives zeros, so dropping the buffer
    // does it without allocating.
    if (other.buffer_ == nullptr) {
        Clear();
        return;
    }
    if (buffer_ == nullptr) {
        return;
    }
    if (!MakeUnique()) {
        return;
    }
    // Sets of 10 and 20 bits have 2 and 3 bytes, so only the first 2 are combined.
    const std::uint32_t n = std::min(ByteCountOf(bit_count_), ByteCountOf(other.bit_count_));
    for (std::uint32_t i = 0; i < n; ++i) {
        buffer_->Bytes()[i] &= other.buffer_->Bytes()[i];
    }
}

void CBitSet::Or(const CBitSet& other) {
    if (other.buffer_ == nullptr) {
        return;
    }
    if (!MakeUnique()) {
        return;
    }
    const std::uint32_t n = std::min(ByteCountOf(bit_count_), ByteCountOf(other.bit_count_));
    for (std::uint32_t i = 0; i < n; ++i) {
        // The other's bytes are fetched after MakeUnique, so a set combined with itself reads its
        // current buffer.
        buffer_->Bytes()[i] |= other.buffer_->Bytes()[i];
    }
}

bool CBitSet::operator==(const CBitSet& other) const {
    if (bit_count_ != other.bit_count_) {
        return false;
    }
    if (buffer_ == other.buffer_) {
        return true;
    }
    // At most one buffer is missing here, as two null pointers were found equal above. A buffer of
    // zeros equals none.
    if (buffer_ == nullptr || other.buffer_ == nullptr) {
        return IsEmpty() && other.IsEmpty();
    }
    return std::memcmp(buffer_->Bytes(), other.buffer_->Bytes(), ByteCountOf(bit_count_)) == 0;
}

void CBitSet::SetBytes(const std::uint8_t* source, std::uint32_t n) {
    if (!MakeUnique()) {
        return;
    }
    std::memcpy(buffer_->Bytes(), source, std::min(n, ByteCountOf(bit_count_)));
}

std::uint32_t CBitSet::GetBytes(std::uint8_t* destination, std::uint32_t n) const {
    const std::uint32_t copied = std::min(n, ByteCountOf(bit_count_));
    if (buffer_ == nullptr) {
        std::memset(destination, 0, copied);
        return 0;
    }
    std::memcpy(destination, buffer_->Bytes(), copied);
    // The full size, even when less was written: a set of 20 bits with n of 2 writes 2 bytes and
    // returns 3.
    return ByteCountOf(bit_count_);
}

bool CBitSet::MakeUnique() {
    if (buffer_ != nullptr && buffer_->refs == 1) {
        return true;
    }
    const std::uint32_t byteCount = ByteCountOf(bit_count_);
    void* raw = HeapAllocate(sizeof(Buffer) + byteCount);
    if (raw == nullptr) {
        // A later successful call does not reset this status. The Release below takes the bits
        // from this set only; other sets sharing the buffer keep them.
        status_ = kStatusOutOfMemory;
        Release();
        return false;
    }
    auto* fresh = new (raw) Buffer{1};
    if (buffer_ != nullptr) {
        std::memcpy(fresh->Bytes(), buffer_->Bytes(), byteCount);
    } else {
        std::memset(fresh->Bytes(), 0, byteCount);
    }
    // Comes after the copy, since the old buffer is read through this set's reference.
    Release();
    buffer_ = fresh;
    return true;
}

void CBitSet::Release() {
    if (buffer_ != nullptr && --buffer_->refs == 0) {
        HeapFree(buffer_);
    }
    buffer_ = nullptr;
}
