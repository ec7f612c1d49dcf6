#include "core/block_pool.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "core/message_hook.h"

namespace {

struct FreeList {
    BlockBuffer* head = nullptr;
};

// The scheme's process-wide state. Constant-initialised, so no static
// initialiser of another file can see it half built.
struct BlockSchemeState {
    FreeList small;
    FreeList medium;
    bool low_memory[2] = {false, false};
    bool heap_refuses = false;
};

constinit BlockSchemeState g_state;

FreeList* FreeListFor(std::uint32_t capacity) {
    if (capacity == kSmallBlockCapacity) {
        return &g_state.small;
    }
    if (capacity == kMediumBlockCapacity) {
        return &g_state.medium;
    }
    return nullptr;
}

// A buffer on a free list keeps the link to the next one in its data bytes, at
// the first pointer-aligned offset (the data itself starts 12 bytes in), so
// that leak checkers scanning aligned words still see the list as reachable.
constexpr std::size_t kLinkOffset = 4;
static_assert((sizeof(BlockBuffer) + kLinkOffset) % alignof(BlockBuffer*) == 0);
static_assert(kLinkOffset + sizeof(BlockBuffer*) <= kSmallBlockCapacity);

BlockBuffer* NextOnList(const BlockBuffer* buffer) {
    BlockBuffer* next;
    std::memcpy(&next, buffer->Data() + kLinkOffset, sizeof next);
    return next;
}

void Push(FreeList& list, BlockBuffer* buffer) {
    std::memcpy(buffer->Data() + kLinkOffset, &list.head, sizeof list.head);
    list.head = buffer;
}

BlockBuffer* Pop(FreeList& list) {
    BlockBuffer* buffer = list.head;
    list.head = NextOnList(buffer);
    return buffer;
}

bool& LowMemoryFlag(BlockClient client) {
    return g_state.low_memory[static_cast<int>(client)];
}

void* HeapAlloc(std::uint64_t bytes) {
    if (g_state.heap_refuses) {
        return nullptr;
    }
    return std::malloc(bytes);
}

BlockBuffer* StartBuffer(void* memory, std::uint32_t capacity) {
    return new (memory) BlockBuffer{1, capacity, 0};
}

// The pool is built on first use and never destroyed by a static destructor:
// buffers held by other statics may be released after it would have gone.
// An exit routine gives its memory back instead.
CEmergencyPool* BuildEmergencyPool() {
    alignas(CEmergencyPool) static unsigned char storage[sizeof(CEmergencyPool)];
    auto* pool = new (storage) CEmergencyPool;
    pool->Init(kEmergencyPoolSize);
    std::atexit([] { EmergencyPool().Destroy(); });
    return pool;
}

} // namespace

std::uint64_t BlockSizeClass(std::uint64_t n) {
    if (n <= kSmallBlockCapacity) {
        return kSmallBlockCapacity;
    }
    if (n <= kMediumBlockCapacity) {
        return kMediumBlockCapacity;
    }
    return (n + kBlockGranularity - 1) / kBlockGranularity * kBlockGranularity;
}

CEmergencyPool& EmergencyPool() {
    static CEmergencyPool* const pool = BuildEmergencyPool();
    return *pool;
}

void InitBlockPools() {
    EmergencyPool();
}

BlockBuffer* BlockAlloc(BlockClient client, std::uint64_t n) {
    const std::uint64_t capacity = BlockSizeClass(n);
    if (capacity > UINT32_MAX - sizeof(BlockBuffer)) {
        BlockDynError(kBlockAllocationFailure);
    }
    const auto capacity32 = static_cast<std::uint32_t>(capacity);
    // A buffer on a free list was allocated after the pools were made.
    if (FreeList* list = FreeListFor(capacity32); list != nullptr && list->head != nullptr) {
        BlockBuffer* buffer = Pop(*list);
        buffer->refs = 1;
        buffer->length = 0;
        return buffer;
    }
    InitBlockPools();
    bool& low = LowMemoryFlag(client);
    if (!low) {
        if (void* memory = HeapAlloc(sizeof(BlockBuffer) + capacity)) {
            return StartBuffer(memory, capacity32);
        }
    }
    low = true;
    void* memory =
        EmergencyPool().Alloc(static_cast<std::uint32_t>(sizeof(BlockBuffer)) + capacity32);
    if (memory == nullptr) {
        BlockDynError(kBlockAllocationFailure);
    }
    return StartBuffer(memory, capacity32);
}

void BlockGiveBack(BlockClient client, BlockBuffer* buffer) {
    CEmergencyPool& pool = EmergencyPool();
    if (pool.Contains(buffer)) {
        pool.Free(buffer);
        if (pool.IsEmpty()) {
            LowMemoryFlag(client) = false;
        }
        return;
    }
    if (FreeList* list = FreeListFor(buffer->capacity)) {
        Push(*list, buffer);
        return;
    }
    std::free(buffer);
}

void BlockMakeUnique(BlockClient client, BlockBuffer*& handle, std::uint64_t n) {
    if (handle == nullptr) {
        handle = BlockAlloc(client, n);
        return;
    }
    if (handle->refs > 1 || handle->capacity < n) {
        // A buffer that has to grow takes half as much again as it held, so
        // that a run of appends copies each byte a bounded number of times.
        const std::uint64_t grown =
            handle->capacity < n ? handle->capacity + handle->capacity / 2 : handle->capacity;
        BlockBuffer* fresh = BlockAlloc(client, std::max<std::uint64_t>(n, grown));
        std::memcpy(fresh->Data(), handle->Data(), handle->length);
        fresh->length = handle->length;
        BlockRelease(client, handle);
        handle = fresh;
    }
}

bool BlockMemoryLow(BlockClient client) {
    return LowMemoryFlag(client);
}

bool StringMemoryLow() {
    return BlockMemoryLow(BlockClient::String);
}

void FreeBlockPools() {
    for (FreeList* list : {&g_state.small, &g_state.medium}) {
        while (list->head != nullptr) {
            std::free(Pop(*list));
        }
    }
}

void BlockDynError(std::uint32_t code) {
    ReportMessage("ERROR in CBlockDyn object: ");
    if (code == kBlockAllocationFailure) {
        ReportMessage("memory allocation failure");
    } else if (code == kBlockCharacterLimit) {
        ReportMessage("exceeded character limit");
    }
    std::exit(1);
}

void SetBlockHeapRefusal(bool refuse) {
    g_state.heap_refuses = refuse;
}
