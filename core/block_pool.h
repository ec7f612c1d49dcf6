#pragma once

#include <cstdint>
#include <utility>

#include "core/emergency_pool.h"

// The shared buffer scheme behind CBlockDyn and CDynString.
//
// A buffer is one allocation: a 12-byte header followed by `capacity` data
// bytes. Requests of up to 28 bytes get capacity 28, up to 124 get 124, larger
// ones are rounded up to a multiple of 128. Released buffers of the two small
// classes wait on free lists shared by both clients. When the heap refuses, the
// client switches to the emergency pool, silently, and stays there until the
// pool is empty again; when the pool refuses too, BlockDynError ends the
// process.
struct BlockBuffer {
    std::int32_t refs;      // handles sharing the buffer; 1 after allocation
    std::uint32_t capacity; // data bytes the buffer holds: its size class
    std::uint32_t length;   // data bytes in use (a string's counts its terminator)

    char* Data() { return reinterpret_cast<char*>(this + 1); }
    const char* Data() const { return reinterpret_cast<const char*>(this + 1); }
};
static_assert(sizeof(BlockBuffer) == 12);

// The two users of the scheme. Each has its own low-memory flag.
enum class BlockClient { Bytes = 0, String = 1 };

constexpr std::uint32_t kSmallBlockCapacity = 28;
constexpr std::uint32_t kMediumBlockCapacity = 124;
constexpr std::uint32_t kBlockGranularity = 128;
constexpr std::uint32_t kEmergencyPoolSize = 0x8000;

// Error codes of BlockDynError.
enum BlockErrorCode : std::uint32_t {
    kBlockAllocationFailure = 0, // "memory allocation failure"
    kBlockCharacterLimit = 1,    // "exceeded character limit"; raised by no operation
};

// Capacity of the size class that serves a request of n data bytes.
std::uint64_t BlockSizeClass(std::uint64_t n);

// Makes sure the emergency pool exists. Every allocation calls it, so hosts
// need not; calling it again does nothing.
void InitBlockPools();

// The process-wide emergency pool (0x8000 bytes).
CEmergencyPool& EmergencyPool();

// A buffer with reference count 1, the capacity of n's size class and length
// 0. Never null: when neither the heap nor the pool can serve the request,
// the process ends through BlockDynError.
BlockBuffer* BlockAlloc(BlockClient client, std::uint64_t n);

// Gives a buffer whose last reference went back to the pool, a free list or
// the heap (BlockRelease).
void BlockGiveBack(BlockClient client, BlockBuffer* buffer);

// Drops one reference; the last one gives the buffer back (BlockGiveBack).
// Null is ignored. Inline, as every string and byte vector that goes calls
// it, and most of them hold no buffer or a shared one.
inline void BlockRelease(BlockClient client, BlockBuffer* buffer) {
    if (buffer != nullptr && --buffer->refs <= 0) {
        BlockGiveBack(client, buffer);
    }
}

// Before a write through `handle`: makes its buffer private and at least n
// bytes large, keeping the data and length. A null handle gets a new buffer.
void BlockMakeUnique(BlockClient client, BlockBuffer*& handle, std::uint64_t n);

// True while the client allocates from the emergency pool.
bool BlockMemoryLow(BlockClient client);

// The string client's low-memory flag: while set, hosts stop memory-hungry
// work such as printing, line layout and undo recording.
bool StringMemoryLow();

// Hands every buffer on the free lists back to the heap.
void FreeBlockPools();

// Reports "ERROR in CBlockDyn object: " and the text of `code` through the
// message hook, as two messages, then ends the process with exit status 1.
[[noreturn]] void BlockDynError(std::uint32_t code);

// For tests: while set, the heap refuses every allocation of the scheme.
void SetBlockHeapRefusal(bool refuse);

// A counted reference to one buffer of the scheme, or to none. Copies share
// the buffer; the last reference gives it back. The owner makes the buffer
// private (MakeUnique) before every change.
template <BlockClient kClient> class CBlockRef {
public:
    CBlockRef() = default;
    CBlockRef(const CBlockRef& other) : buffer_(other.buffer_) { AddReference(); }
    CBlockRef(CBlockRef&& other) noexcept : buffer_(std::exchange(other.buffer_, nullptr)) {}
    CBlockRef& operator=(const CBlockRef& other) {
        if (buffer_ != other.buffer_) {
            BlockRelease(kClient, buffer_);
            buffer_ = other.buffer_;
            AddReference();
        }
        return *this;
    }
    CBlockRef& operator=(CBlockRef&& other) noexcept {
        if (this != &other) {
            BlockRelease(kClient, buffer_);
            buffer_ = std::exchange(other.buffer_, nullptr);
        }
        return *this;
    }
    ~CBlockRef() { Reset(); }

    BlockBuffer* Get() const { return buffer_; }
    BlockBuffer* operator->() const { return buffer_; }
    explicit operator bool() const { return buffer_ != nullptr; }

    // Drops this reference; no buffer afterwards.
    void Reset() {
        BlockRelease(kClient, buffer_);
        buffer_ = nullptr;
    }
    // Drops this reference and takes over `fresh`, whose one reference
    // becomes this one's.
    void Adopt(BlockBuffer* fresh) {
        BlockRelease(kClient, buffer_);
        buffer_ = fresh;
    }
    // BlockMakeUnique on this reference's buffer.
    void MakeUnique(std::uint64_t n) { BlockMakeUnique(kClient, buffer_, n); }

private:
    void AddReference() {
        if (buffer_ != nullptr) {
            ++buffer_->refs;
        }
    }

    BlockBuffer* buffer_ = nullptr;
};
