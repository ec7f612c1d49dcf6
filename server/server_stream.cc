/*
 * Transfers bytes between callers and the request buffer at one position shared by reading and
 * writing. A transfer happens in full or not at all, and only a full one moves the position.
 */
#include "server/server_stream.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

std::uint32_t ServerStream::Read(void* buffer, std::uint32_t count) {
    // The sum is made in 64 bits so that it cannot wrap. With 12 bytes and position 10, a count of
    // 2 succeeds and 3 gives 0.
    if (std::uint64_t{position_} + count > bytes_.size()) {
        return 0;
    }
    if (count > 0) {
        std::memcpy(buffer, bytes_.data() + position_, count);
    }
    position_ += count;
    return count;
}

std::uint32_t ServerStream::Write(const void* buffer, std::uint32_t count) {
    const std::uint64_t end = std::uint64_t{position_} + count;
    if (end > std::numeric_limits<std::uint32_t>::max()) {
        return 0;
    }
    if (end > bytes_.size()) {
        try {
            bytes_.resize(end);
        } catch (const std::bad_alloc&) {
            return 0;
        }
    }
    if (count > 0) {
        std::memcpy(bytes_.data() + position_, buffer, count);
    }
    position_ += count;
    return count;
}

std::uint32_t ServerStream::GetLength() const {
    return static_cast<std::uint32_t>(
        std::min<std::size_t>(bytes_.size(), std::numeric_limits<std::uint32_t>::max()));
}
