#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// A growable array of texts that can refuse duplicates: the rule operation
// that gathers key words and the word explorer collect texts in it. The
// texts share their buffers with the ones added.
//
// The array grows to the needed count plus 5. When the heap refuses to
// grow it, the array drops all its texts and is left empty (count and
// capacity 0); the text being added is not stored. Later additions try
// again.
class CStringArray {
public:
    static constexpr std::uint32_t kSlack = 5;

    // With `unique` set, Add skips a text that the array already holds.
    explicit CStringArray(bool unique) : unique_(unique) {}
    CStringArray(const CStringArray&) = delete;
    CStringArray& operator=(const CStringArray&) = delete;
    ~CStringArray() { Free(); }

    // Appends `text`, unless the array is unique and Contains it. False
    // when it was not stored for lack of memory.
    bool Add(const CDynString& text);
    // True when an element equals `text` byte for byte.
    bool Contains(const CDynString& text) const;

    std::uint32_t GetCount() const { return count_; }
    std::uint32_t GetCapacity() const { return capacity_; }
    // The text at `index`; the empty text out of range.
    const CDynString& GetAt(std::uint32_t index) const;

    // Releases every text and the storage; the array stays usable.
    void Free();

private:
    CDynString* items_ = nullptr;
    std::uint32_t count_ = 0;
    std::uint32_t capacity_ = 0;
    bool unique_;
};
