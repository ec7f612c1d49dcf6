#include "core/heap_seam.h"

#include <atomic>
#include <cstdlib>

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

} // namespace

void* HeapAllocate(std::size_t bytes) noexcept {
    if (TakeFailure()) {
        return nullptr;
    }
    // malloc(0) may answer null, which callers would take for a refusal.
    return std::malloc(bytes != 0 ? bytes : 1);
}

void HeapFree(void* memory) noexcept {
    std::free(memory);
}

void FailNextHeapAllocations(std::uint32_t count) noexcept {
    PendingFailures().store(count, std::memory_order_relaxed);
}
