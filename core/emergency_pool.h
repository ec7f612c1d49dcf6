#pragma once

#include <cstddef>
#include <cstdint>

// A fixed reserve of memory that the buffer scheme falls back on when the
// heap refuses, so the program keeps working long enough for the user to save.
//
// The pool is tiled by blocks laid end to end. Each block opens with a 12-byte
// header {size including the header: 32 bits, offset of the block before it or
// 0xffff for the first: 32 bits, free flag: 8 bits}; the caller's bytes follow.
class CEmergencyPool {
public:
    static constexpr std::uint32_t kHeaderSize = 12;
    static constexpr std::uint32_t kNoPrevious = 0xffff;

    CEmergencyPool() = default;
    CEmergencyPool(const CEmergencyPool&) = delete;
    CEmergencyPool& operator=(const CEmergencyPool&) = delete;
    ~CEmergencyPool();

    // Takes size bytes from the heap as one free block, giving back any
    // earlier memory. When the heap refuses, the pool stays without memory
    // and every Alloc fails.
    void Init(std::uint32_t size);

    // Returns the pool memory to the heap; the pool then has none.
    void Destroy();

    // First fit: returns n usable bytes from the first free block that can be
    // split so that more than 8 bytes remain behind the new block, or null.
    void* Alloc(std::uint32_t n);

    // True when p lies inside the pool memory. Inline: every block given
    // back asks it.
    bool Contains(const void* p) const {
        const auto* byte = static_cast<const unsigned char*>(p);
        return memory_ != nullptr && byte >= memory_ && byte < memory_ + size_;
    }

    // Frees the block whose bytes start at p and merges it with free
    // neighbours. Pointers outside the pool are ignored.
    void Free(void* p);

    // True when no block of the pool is in use.
    bool IsEmpty() const;

    std::uint32_t GetSize() const { return size_; }

private:
    std::uint32_t BlockSize(std::uint32_t offset) const;
    std::uint32_t PreviousOf(std::uint32_t offset) const;
    bool IsFree(std::uint32_t offset) const;
    void WriteHeader(std::uint32_t offset, std::uint32_t size, std::uint32_t previous, bool free);
    void SetBlockSize(std::uint32_t offset, std::uint32_t size);
    void SetPrevious(std::uint32_t offset, std::uint32_t previous);

    unsigned char* memory_ = nullptr;
    std::uint32_t size_ = 0;
};
