/*
 * Serves requests from one malloc'ed region by walking its blocks from offset 0, adding each
 * block's size to reach the next header. Alloc splits a free block and Free merges neighbours, and
 * both must keep one rule: a block's previous field holds the offset of the block that ends where
 * it begins. Init has to get memory before Alloc can succeed.
 */
#include "core/emergency_pool.h"

#include <cstdlib>
#include <cstring>

// Block headers sit at arbitrary byte offsets (requests are not rounded), so
// every field is read and written through memcpy. Only the first 9 bytes of a
// header carry fields, which is why a free remainder of 9 bytes is a valid
// block.
namespace {
constexpr std::uint32_t kSizeField = 0;
constexpr std::uint32_t kPreviousField = 4;
constexpr std::uint32_t kFreeField = 8;
constexpr std::uint64_t kMinimumSurplus = 20;
static_assert(CEmergencyPool::kHeaderSize <= kMinimumSurplus);
} // namespace

CEmergencyPool::~CEmergencyPool() {
    Destroy();
}

void CEmergencyPool::Init(std::uint32_t size) {
    // Dropping the old memory first leaves size_ at 0 on both early returns, so a failed Init
    // leaves no stale blocks.
    Destroy();
    if (size < kHeaderSize) {
        return;
    }
    memory_ = static_cast<unsigned char*>(std::malloc(size));
    if (memory_ == nullptr) {
        return;
    }
    size_ = size;
    WriteHeader(0, size, kNoPrevious, true);
}

void CEmergencyPool::Destroy() {
    std::free(memory_);
    memory_ = nullptr;
    // A size of 0 ends the walks in Alloc and IsEmpty before they touch the null memory_.
    size_ = 0;
}

void* CEmergencyPool::Alloc(std::uint32_t n) {
    // The sum is 64 bits wide because a huge n would wrap in 32: 0xffffffff + 12 would become 11.
    const std::uint64_t taken = std::uint64_t{n} + kHeaderSize;
    std::uint32_t offset = 0;
    while (offset < size_) {
        const std::uint32_t size = BlockSize(offset);
        if (size == 0) {
            break; // a corrupted header would otherwise loop for ever
        }
        // More than kMinimumSurplus bytes beyond the request also leaves room
        // for the header, since kHeaderSize <= kMinimumSurplus.
        if (IsFree(offset) && size > std::uint64_t{n} + kMinimumSurplus) {
            // The test above keeps taken below size, so the cast loses nothing. In a fresh pool of
            // 100 bytes, Alloc(30) makes a used block of 42 bytes at 0 and a free one of 58 at 42.
            const auto taken32 = static_cast<std::uint32_t>(taken);
            const std::uint32_t rest = offset + taken32;
            WriteHeader(offset, taken32, PreviousOf(offset), false);
            WriteHeader(rest, size - taken32, offset, true);
            const std::uint32_t after = offset + size;
            // The block behind the split still names offset as its previous one; left so, freeing
            // it would look at the wrong neighbour.
            if (after < size_) {
                SetPrevious(after, rest);
            }
            return memory_ + offset + kHeaderSize;
        }
        offset += size;
    }
    return nullptr;
}

void CEmergencyPool::Free(void* p) {
    if (!Contains(p)) {
        return;
    }
    // p must be a pointer that Alloc returned, since its header is taken to lie exactly
    // kHeaderSize bytes before it.
    std::uint32_t offset =
        static_cast<std::uint32_t>(static_cast<unsigned char*>(p) - memory_) - kHeaderSize;
    memory_[offset + kFreeField] = 1;

    // The next block is absorbed first, so that a free previous block then takes in the combined
    // size. With blocks of 42 (free), 30 (being freed) and 28 (free), the sizes grow to 58 and
    // then 100.
    const std::uint32_t next = offset + BlockSize(offset);
    if (next < size_ && IsFree(next)) {
        SetBlockSize(offset, BlockSize(offset) + BlockSize(next));
    }
    const std::uint32_t previous = PreviousOf(offset);
    if (previous != kNoPrevious && IsFree(previous)) {
        SetBlockSize(previous, BlockSize(previous) + BlockSize(offset));
        offset = previous;
    }
    // offset now names the surviving block, and the block behind it may still point at a header
    // that was absorbed.
    const std::uint32_t following = offset + BlockSize(offset);
    if (following < size_) {
        SetPrevious(following, offset);
    }
}

bool CEmergencyPool::IsEmpty() const {
    std::uint32_t offset = 0;
    while (offset < size_) {
        if (!IsFree(offset)) {
            return false;
        }
        const std::uint32_t size = BlockSize(offset);
        if (size == 0) {
            break;
        }
        offset += size;
    }
    return true;
}

std::uint32_t CEmergencyPool::BlockSize(std::uint32_t offset) const {
    std::uint32_t value;
    std::memcpy(&value, memory_ + offset + kSizeField, sizeof value);
    return value;
}

std::uint32_t CEmergencyPool::PreviousOf(std::uint32_t offset) const {
    std::uint32_t value;
    std::memcpy(&value, memory_ + offset + kPreviousField, sizeof value);
    return value;
}

bool CEmergencyPool::IsFree(std::uint32_t offset) const {
    return memory_[offset + kFreeField] != 0;
}

void CEmergencyPool::WriteHeader(std::uint32_t offset, std::uint32_t size, std::uint32_t previous,
                                 bool free) {
    SetBlockSize(offset, size);
    SetPrevious(offset, previous);
    memory_[offset + kFreeField] = free ? 1 : 0;
}

void CEmergencyPool::SetBlockSize(std::uint32_t offset, std::uint32_t size) {
    std::memcpy(memory_ + offset + kSizeField, &size, sizeof size);
}

void CEmergencyPool::SetPrevious(std::uint32_t offset, std::uint32_t previous) {
    std::memcpy(memory_ + offset + kPreviousField, &previous, sizeof previous);
}
