/*
 * Allocates one slab and threads a free list through its elements. The element size is fixed up in
 * the constructor, so Carve can write a link into each element without further checks.
 */
#include "core/fixed_pool.h"

#include <cstddef>

#include "core/heap_seam.h"

namespace {

// With 8-byte pointers, 5 becomes 8 and 12 becomes 16. A size so large that the rounding wraps
// gives 0, which Carve refuses.
std::uint32_t LinkableSize(std::uint32_t size) {
    constexpr std::uint32_t kLink = sizeof(void*);
    constexpr std::uint32_t kAlign = alignof(void*);
    if (size < kLink) {
        return kLink;
    }
    return (size + kAlign - 1) / kAlign * kAlign;
}

} // namespace

CFixedPool::CFixedPool(std::uint32_t element_size, std::uint32_t element_count)
    : element_count_(element_count), element_size_(LinkableSize(element_size)) {}

void* CFixedPool::Carve() {
    const std::uint64_t bytes = std::uint64_t{element_size_} * element_count_;
    if (bytes == 0 || bytes > SIZE_MAX) {
        return nullptr;
    }
    slab_ = HeapAllocate(static_cast<std::size_t>(bytes));
    if (slab_ == nullptr) {
        return nullptr;
    }
    auto* element = static_cast<unsigned char*>(slab_);
    // Links all but the last element; the count is at least 1 here, because zero bytes were
    // refused above.
    for (std::uint32_t i = 0; i + 1 < element_count_; ++i) {
        SetNextFree(element, element + element_size_);
        element += element_size_;
    }
    SetNextFree(element, nullptr);
    return slab_;
}

void CFixedPool::FreeSlab() {
    HeapFree(slab_);
    slab_ = nullptr;
}
