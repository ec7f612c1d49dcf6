#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "core/fixed_pool.h"

// The records of one type, taken from slabs of 128 blocks (carved when the
// free blocks run out) and given back to them when deleted; one pool per
// type for the program, its slabs freed at exit.
template <typename T> class LayoutPool {
public:
    static constexpr std::uint32_t kBlocksPerChunk = 128;
    static_assert(alignof(T) <= alignof(void*), "blocks are aligned as pointers");

    static LayoutPool& Instance() {
        static LayoutPool pool;
        return pool;
    }

    LayoutPool(const LayoutPool&) = delete;
    LayoutPool& operator=(const LayoutPool&) = delete;
    ~LayoutPool() {
        for (CFixedPool& chunk : chunks_)
            chunk.FreeSlab();
    }

    // A new record; null when no slab could be carved.
    T* New() {
        void* block = Take();
        return block == nullptr ? nullptr : new (block) T();
    }
    void Delete(T* record) {
        if (record == nullptr)
            return;
        record->~T();
        CFixedPool::SetNextFree(record, free_);
        free_ = record;
    }

private:
    LayoutPool() = default;

    void* Take() {
        if (free_ == nullptr) {
            CFixedPool chunk(sizeof(T), kBlocksPerChunk);
            free_ = chunk.Carve();
            if (free_ == nullptr)
                return nullptr;
            chunks_.push_back(chunk);
        }
        void* block = free_;
        free_ = CFixedPool::NextFree(block);
        return block;
    }

    std::vector<CFixedPool> chunks_;
    void* free_ = nullptr;
};

// Gives a record back to its pool.
template <typename T> struct PoolDelete {
    void operator()(T* record) const { LayoutPool<T>::Instance().Delete(record); }
};

template <typename T> using PoolPtr = std::unique_ptr<T, PoolDelete<T>>;

// A new pooled record; empty when the pool could not give one.
template <typename T> PoolPtr<T> NewPooled() {
    return PoolPtr<T>(LayoutPool<T>::Instance().New());
}
