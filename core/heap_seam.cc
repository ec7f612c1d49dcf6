#include "core/heap_seam.h"

#include <malloc.h>
#include <pthread.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cstdlib>

#include "core/fixed_pool.h"

namespace {

// Refusals still owed to a test. Atomic because containers of different
// threads allocate through the same seam.
std::atomic<std::uint32_t>& PendingFailures() {
    static std::atomic<std::uint32_t> pending{0};
    return pending;
}

// Takes one pending refusal, if any.
bool TakeFailure() {
    std::atomic<std::uint32_t>& pending = PendingFailures();
    std::uint32_t left = pending.load(std::memory_order_relaxed);
    while (left != 0) {
        if (pending.compare_exchange_weak(left, left - 1, std::memory_order_relaxed)) {
            return true;
        }
    }
    return false;
}

// Small blocks given back are kept by the thread that gave them back, for
// the next request of their size: a sentence makes and drops thousands of
// nodes, entries and lists of the same few sizes, and the C library's own
// per-thread cache keeps only seven blocks a size before it sorts the rest
// into its bins, at a cost on every call. The C library rounds a request
// to a chunk of a multiple of 16 bytes (32 at least) with 8 bytes of
// header, which is how the blocks are sized here.
constexpr std::size_t kGranule = 16;
constexpr std::size_t kHeader = 8;
constexpr std::size_t kSmallestChunk = 32;
constexpr std::size_t kSizeCount = 128;
constexpr std::size_t kLargestChunk = kSmallestChunk + (kSizeCount - 1) * kGranule;
constexpr std::uint16_t kKeptPerSize = 64;

// Blocks up to this size come from the heap rather than from a mapping of
// their own (the most the C library allows on a 64-bit system), and room
// given back at the heap's top is handed to the system only beyond the
// second figure: a long word's copies, a few megabytes each and gone within
// the sentence, then reuse pages already in place instead of mapping and
// faulting in fresh ones at every copy.
constexpr std::size_t kLargestHeapBlock = std::size_t{32} << 20;
constexpr std::size_t kKeptHeapTop = std::size_t{64} << 20;

// Each size's kept blocks are chained as a pool's free elements are
// (CFixedPool::NextFree). Trivially destructible, so that a thread reaches
// it without a guard.
struct KeptBlocks {
    std::array<void*, kSizeCount> heads;
    std::array<std::uint16_t, kSizeCount> counts;
    bool closing;
    bool registered;
};

thread_local KeptBlocks kept;

// The size index of a chunk of `chunk` bytes, or kSizeCount when no block
// of that chunk is kept.
constexpr std::size_t SizeIndex(std::size_t chunk) {
    return chunk % kGranule == 0 && chunk >= kSmallestChunk && chunk <= kLargestChunk
               ? (chunk - kSmallestChunk) / kGranule
               : kSizeCount;
}

constexpr std::size_t ChunkOfRequest(std::size_t bytes) {
    const std::size_t chunk = (bytes + kHeader + kGranule - 1) & ~(kGranule - 1);
    return chunk < kSmallestChunk ? kSmallestChunk : chunk;
}

void FreeKeptBlocks() {
    for (std::size_t size = 0; size < kSizeCount; ++size) {
        while (void* block = kept.heads[size]) {
            kept.heads[size] = CFixedPool::NextFree(block);
            std::free(block);
        }
        kept.counts[size] = 0;
    }
}

// Gives a thread's kept blocks back to the C library when the thread ends;
// blocks given back after that go straight to the library.
void CloseKeptBlocks(void*) {
    kept.closing = true;
    FreeKeptBlocks();
}

// The key whose destructor closes each thread's kept blocks. A thread key,
// not a thread_local object with a destructor: such an object would keep a
// shared library that links this copy of the core loaded until the thread
// ends, so that a program could never unload it. The key goes when this copy
// goes (at unloading or at the program's exit), after closing the blocks of
// the thread that ends it; the other threads' blocks stay with the C
// library's heap, where nothing reaches them any more.
class KeptBlocksKey {
public:
    KeptBlocksKey() { created_ = pthread_key_create(&key_, CloseKeptBlocks) == 0; }
    KeptBlocksKey(const KeptBlocksKey&) = delete;
    KeptBlocksKey& operator=(const KeptBlocksKey&) = delete;
    ~KeptBlocksKey() {
        if (created_) {
            pthread_key_delete(key_);
            created_ = false;
        }
        CloseKeptBlocks(nullptr);
    }

    // Whether the calling thread's blocks will be closed when it ends.
    bool Watch() { return created_ && pthread_setspecific(key_, &kept) == 0; }

private:
    pthread_key_t key_{};
    bool created_ = false;
};

KeptBlocksKey& BlocksKey() {
    static KeptBlocksKey key;
    return key;
}

// The first block a thread would keep registers the thread, out of line:
// whether it may keep blocks at all. A thread whose blocks nothing would
// close keeps none.
[[gnu::noinline, gnu::cold]] bool WatchThread() {
    kept.registered = true;
    kept.closing = !BlocksKey().Watch();
    return !kept.closing;
}

} // namespace

void* HeapAllocate(std::size_t bytes) noexcept {
    if (TakeFailure()) {
        return nullptr;
    }
    if (kHeapKeepsBlocks && bytes <= kLargestChunk - kHeader) {
        const std::size_t size = SizeIndex(ChunkOfRequest(bytes));
        if (void* block = kept.heads[size]) {
            kept.heads[size] = CFixedPool::NextFree(block);
            --kept.counts[size];
            return block;
        }
    }
    // malloc(0) may answer null, which callers would take for a refusal.
    return std::malloc(bytes != 0 ? bytes : 1);
}

void HeapFree(void* memory) noexcept {
    if (kHeapKeepsBlocks && memory != nullptr && !kept.closing) {
        // A chunk in use has its size less the header to give.
        const std::size_t size = SizeIndex(malloc_usable_size(memory) + kHeader);
        if (size < kSizeCount && kept.counts[size] < kKeptPerSize &&
            (kept.registered || WatchThread())) {
            CFixedPool::SetNextFree(memory, kept.heads[size]);
            kept.heads[size] = memory;
            ++kept.counts[size];
            return;
        }
    }
    std::free(memory);
}

void SetHeapGrowthStep(std::size_t bytes) noexcept {
    mallopt(M_TOP_PAD, static_cast<int>(std::min<std::size_t>(bytes, INT_MAX)));
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargestHeapBlock));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(kKeptHeapTop));
}

void FailNextHeapAllocations(std::uint32_t count) noexcept {
    PendingFailures().store(count, std::memory_order_relaxed);
}
