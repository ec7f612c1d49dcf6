#pragma once

#include <cstdint>

// A slab of equal-sized elements carved once and chained into a free list.
// The pool only carves: its users take elements from the chain and give them
// back themselves. Each free element holds the link to the next free one in
// its first pointer-sized word (NextFree, SetNextFree).
class CFixedPool {
public:
    // Element sizes are raised to at least a pointer and rounded up to a
    // multiple of a pointer's alignment, so that every link is aligned.
    CFixedPool(std::uint32_t element_size, std::uint32_t element_count);
    // Does not free the slab: elements handed out may outlive the pool.
    ~CFixedPool() = default;

    // Allocates element size × element count bytes from the general heap as
    // the slab and chains all its elements, in address order, the last one's
    // link null. Returns the slab, which is the first free element; null
    // when the count is 0 or the heap refuses. A slab carved before is not
    // freed.
    void* Carve();

    // Gives the slab back to the heap. Every element of it becomes invalid.
    void FreeSlab();

    void* GetSlab() const { return slab_; }
    std::uint32_t GetElementSize() const { return element_size_; }
    std::uint32_t GetElementCount() const { return element_count_; }

    // The free element linked after `element`; null after the last. Inline:
    // the general heap's kept blocks (core/heap_seam.cc) are chained so too,
    // and every small allocation and release follows a link.
    static void* NextFree(const void* element) { return *static_cast<void* const*>(element); }
    static void SetNextFree(void* element, void* next) { *static_cast<void**>(element) = next; }

private:
    std::uint32_t element_count_;
    std::uint32_t element_size_;
    void* slab_ = nullptr;
};
