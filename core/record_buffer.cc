/*
 * Pushes and pops fields on a stack whose upper end sits in one heap block, moving the rest
 * through the derived class's ReadAt and WriteAt. A write calls Flush when its field lacks room,
 * copies the payload to used_ and lets EndField add the length. Both reads go through Pop, which
 * steps back over length and payload and calls Refill when either starts below the block. top_ and
 * window_start_ are stack offsets, while used_ and cursor_ count from the block's first byte.
 */
#include "core/record_buffer.h"

#include <algorithm>
#include <cstring>

#include "core/heap_seam.h"

namespace {

// Every field ends in its 16-bit length.
constexpr std::int32_t kLengthSize = 2;

std::uint32_t BlockSize(std::int32_t size) {
    // Tested before the cast: -1 would turn into 0xFFFFFFFF and be clamped to the largest block
    // instead of the smallest.
    if (size <= 0) {
        return CRecordBuffer::kMinimumCapacity;
    }
    return std::clamp(static_cast<std::uint32_t>(size), CRecordBuffer::kMinimumCapacity,
                      CRecordBuffer::kMaximumCapacity);
}

} // namespace

CRecordBuffer::CRecordBuffer(std::int32_t size) : capacity_(BlockSize(size)) {
    block_ = static_cast<std::uint8_t*>(HeapAllocate(capacity_));
    if (block_ == nullptr) {
        error_ = kRecordBufferNoRoom;
        return;
    }
    std::memset(block_, 0, capacity_);
}

CRecordBuffer::~CRecordBuffer() {
    // Nothing is flushed here: the derived class's WriteAt is already gone when the base
    // destructor runs.
    HeapFree(block_);
}

std::int32_t CRecordBuffer::ClearError() {
    const std::int32_t error = error_;
    error_ = 0;
    return error;
}

// The caller has already copied the payload to used_ and left room for two more bytes. A length of
// 300 (0x012C) is stored as 0x2C, 0x01 and raises the top by 302.
void CRecordBuffer::EndField(std::uint32_t length) {
    std::uint8_t* end = block_ + used_ + length;
    end[0] = static_cast<std::uint8_t>(length & 0xFF);
    end[1] = static_cast<std::uint8_t>(length >> 8);
    top_ += static_cast<std::int32_t>(length) + kLengthSize;
    UpdateUsed();
}

void CRecordBuffer::WriteString(const CDynString& text) {
    // Both tests are needed: ClearError can take the error of a failed allocation while the block
    // stays null.
    if (error_ != 0 || block_ == nullptr) {
        return;
    }
    UpdateUsed();
    const std::int64_t capacity = capacity_;
    std::int64_t characters = text.GetLength();
    // The flush keeps two bytes to spare beyond the field.
    if (used_ + characters + 3 + kLengthSize >= capacity) {
        // With a capacity of 49152 and 49000 used, 147 characters get here although their 150-byte
        // field would end at 49150.
        Flush();
        if (error_ != 0) {
            return;
        }
    }
    if (used_ + characters + 3 > capacity) {
        // Larger than a whole block: stored cut, so that a reader still
        // finds one field here, and reported.
        error_ = kRecordBufferNoRoom;
        // An empty block of 49152 bytes keeps 49149 characters. EndField does not look at error_,
        // so the cut field is still pushed.
        characters = capacity - used_ - 3;
    }
    const auto count = static_cast<std::uint32_t>(characters);
    std::memcpy(block_ + used_, text.GetStr(), count);
    block_[used_ + count] = 0;
    EndField(count + 1);
}

std::int32_t CRecordBuffer::WriteBytes(const void* bytes, std::int32_t count) {
    if (bytes == nullptr || count < 0) {
        count = 0;
    }
    const std::int64_t field_size = std::int64_t{count} + kLengthSize;
    const auto answer = static_cast<std::int32_t>(field_size);
    if (error_ != 0 || block_ == nullptr) {
        return answer;
    }
    UpdateUsed();
    const std::int64_t capacity = capacity_;
    if (used_ + field_size > capacity) {
        Flush();
        if (error_ != 0) {
            return answer;
        }
    }
    std::uint32_t stored = static_cast<std::uint32_t>(count);
    if (field_size > capacity) {
        error_ = kRecordBufferNoRoom;
        stored = capacity_ - kLengthSize;
    }
    if (stored > 0) {
        std::memcpy(block_ + used_, bytes, stored);
    }
    EndField(stored);
    return answer;
}

const std::uint8_t* CRecordBuffer::Pop(std::uint32_t& length) {
    length = 0;
    if (block_ == nullptr || error_ != 0) {
        return nullptr;
    }
    UpdateUsed();
    if (top_ < kLengthSize) {
        error_ = kRecordBufferNothingToRead;
        return nullptr;
    }
    cursor_ = used_ - kLengthSize;
    if (cursor_ < 0) {
        Refill();
    }
    if (error_ != 0) {
        return nullptr;
    }
    // Taken before the second Refill, which shifts the bytes of the block.
    length = block_[cursor_] | (block_[cursor_ + 1] << 8);
    // A length that reaches below the bottom of the stack cannot have been
    // written by this buffer.
    if (window_start_ + cursor_ < static_cast<std::int32_t>(length)) {
        error_ = kRecordBufferNothingToRead;
        return nullptr;
    }
    cursor_ -= static_cast<std::int32_t>(length);
    if (cursor_ < 0) {
        // The payload starts below the window. used_ still covers the field, so Refill keeps its
        // upper part and loads the rest in front of it.
        Refill();
    }
    if (error_ != 0) {
        return nullptr;
    }
    if (cursor_ < 0) {
        // Only a field larger than a block gets here, which no write makes.
        error_ = kRecordBufferNothingToRead;
        return nullptr;
    }
    // The top drops only now, so a failed pop leaves the field on the stack. The next write may
    // overwrite the payload, so callers copy it at once.
    top_ = window_start_ + cursor_;
    UpdateUsed();
    return block_ + cursor_;
}

void CRecordBuffer::ReadString(CDynString& text) {
    text.Empty();
    std::uint32_t length = 0;
    const std::uint8_t* payload = Pop(length);
    if (payload == nullptr) {
        return;
    }
    const auto* characters = reinterpret_cast<const char*>(payload);
    const std::uint32_t count = static_cast<std::uint32_t>(strnlen(characters, length));
    if (count > 0) {
        std::memcpy(text.GetBuffer(count), characters, count);
        text.SetLength(count);
    }
}

void CRecordBuffer::ReadBytes(void* buffer, std::int32_t maximum) {
    auto* out = static_cast<std::uint8_t*>(buffer);
    if (out != nullptr && maximum > 0) {
        out[0] = 0;
    }
    std::uint32_t length = 0;
    const std::uint8_t* payload = Pop(length);
    if (payload == nullptr || out == nullptr || maximum <= 0) {
        return;
    }
    std::memcpy(out, payload, std::min(length, static_cast<std::uint32_t>(maximum)));
}

void CRecordBuffer::Flush() {
    if (block_ == nullptr || error_ != 0) {
        return;
    }
    UpdateUsed();
    WriteAt(block_, window_start_, used_);
    if (error_ != 0) {
        return;
    }
    std::memset(block_, 0, capacity_);
    window_start_ = top_;
    UpdateUsed();
}

void CRecordBuffer::Refill() {
    if (block_ == nullptr || error_ != 0) {
        return;
    }
    UpdateUsed();
    // With a capacity of 49152, nothing used and the window at 60000, room is 49152, the window
    // moves to 10848 and a cursor_ of -2 becomes 49150.
    std::int32_t room = static_cast<std::int32_t>(capacity_) - used_;
    std::int32_t window_start = window_start_ - room;
    if (window_start < 0) {
        room = window_start_;
        window_start = 0;
    }
    if (room == 0) {
        return;
    }
    const std::uint32_t kept = capacity_ - static_cast<std::uint32_t>(room);
    std::memmove(block_ + room, block_, kept);
    ReadAt(block_, window_start, room);
    if (error_ != 0) {
        // window_start_ and cursor_ still describe the old layout, so the kept bytes go back to
        // the front.
        std::memmove(block_, block_ + room, kept);
        return;
    }
    window_start_ = window_start;
    cursor_ += room;
    UpdateUsed();
}

void CRecordBuffer::Clear() {
    window_start_ = 0;
    top_ = 0;
    used_ = 0;
    cursor_ = 0;
}
