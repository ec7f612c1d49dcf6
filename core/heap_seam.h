#pragma once

#include <cstddef>
#include <cstdint>

// The general heap as the library's containers, lists and handle bodies use
// it. Every such allocation passes through these two calls, so that a test can
// make the heap refuse at a chosen moment. The block scheme behind CDynString
// and CBlockDyn (core/block_pool.h) does not use this seam; it has its own
// refusal switch.

// The status that containers store, and pass to their owner's error cell,
// when the heap refuses.
constexpr std::int32_t kStatusOutOfMemory = 3000;

// `bytes` bytes aligned for any object type, or null when the heap refuses
// (or a test made it refuse). A request of 0 bytes still gets its own pointer.
void* HeapAllocate(std::size_t bytes) noexcept;

// Whether HeapFree keeps small blocks for the next requests of their size.
// Not in a build under the address sanitizer (the sanitised tests and the
// fuzz harnesses): its leak checker would report the kept blocks as lost,
// and a kept block handed out again would hide a use after free.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kHeapKeepsBlocks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
inline constexpr bool kHeapKeepsBlocks = false;
#else
inline constexpr bool kHeapKeepsBlocks = true;
#endif
#else
inline constexpr bool kHeapKeepsBlocks = true;
#endif

// Gives back memory from HeapAllocate (or from malloc); null is ignored.
// With kHeapKeepsBlocks a small block is kept by the calling thread, up to
// a few dozen of each size, and hands out the next request of its size
// from that thread; the rest go back to the C library, as the kept ones do
// when the thread ends.
void HeapFree(void* memory) noexcept;

// Makes the C library grow the process's heap by at least `bytes` beyond a
// request that finds it full, rather than by 128 KB: a process whose caches
// fill over thousands of sentences then asks the system for memory a few
// times instead of at every step. Room taken but not yet touched is not
// resident, so the process's memory does not grow by it. Setting the step
// ends the C library's own tuning of where large blocks come from, so the
// call also sets that: blocks up to 32 MiB come from the heap, and up to
// 64 MiB given back at its top stays with the process, so that the copies
// of one long word or line reuse the same pages instead of each being
// mapped and faulted in anew.
void SetHeapGrowthStep(std::size_t bytes) noexcept;

// For tests: the next `count` calls of HeapAllocate return null. A later call
// replaces the pending count; 0 ends a pending refusal.
void FailNextHeapAllocations(std::uint32_t count) noexcept;
