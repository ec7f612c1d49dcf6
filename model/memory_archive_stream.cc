/*
 * Serves archive reads and writes from an in-memory byte vector, with one position shared by both.
 */
#include "model/memory_archive_stream.h"

#include <algorithm>
#include <cstring>
#include <new>

std::uint32_t CMemoryArchiveStream::Read(void* buffer, std::uint32_t count) {
    const std::uint32_t length = GetLength();
    const std::uint32_t left = position_ < length ? length - position_ : 0;
    // With 10 bytes, position 8 and count 4, two bytes are copied, the position becomes 10 and the
    // answer is 0.
    const std::uint32_t delivered = std::min(count, left);
    if (delivered > 0) {
        std::memcpy(buffer, bytes_.data() + position_, delivered);
        position_ += delivered;
    }
    return delivered == count ? count : 0;
}

std::uint32_t CMemoryArchiveStream::Write(const void* buffer, std::uint32_t count) {
    // Summed in 64 bits so it cannot wrap; the limit keeps GetLength's narrowing exact.
    const std::uint64_t end = std::uint64_t{position_} + count;
    if (end > UINT32_MAX) {
        return 0;
    }
    try {
        if (end > bytes_.size()) {
            bytes_.resize(end);
        }
    } catch (const std::bad_alloc&) {
        return 0;
    }
    if (count > 0) {
        std::memcpy(bytes_.data() + position_, buffer, count);
    }
    position_ = static_cast<std::uint32_t>(end);
    return count;
}
