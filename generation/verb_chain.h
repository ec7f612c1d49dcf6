#pragma once

#include <array>
#include <cstdint>

#include "core/dyn_string.h"

// The words of a verb group while a generator builds it from the inside
// out: entry 1 is the outermost word (first the main verb, later each
// auxiliary as it is added), entries 2 up to the count the inner words,
// already inflected, in word order. A chain holds at most the number of
// words it is made for (eight for the Romance languages, nine for
// English); entry 0 is not used.
class CVerbChain {
public:
    static constexpr std::uint32_t kMaxWords = 8;
    // The largest number of words a chain can be made for.
    static constexpr std::uint32_t kLargestCapacity = 9;

    // Entry 1 is `mainVerb`, the count 1; the chain holds at most
    // `capacity` words (2 to kLargestCapacity).
    explicit CVerbChain(const CDynString& mainVerb, std::uint32_t capacity = kMaxWords);

    // The index of the innermost entry.
    std::uint32_t GetCount() const { return count_; }
    CDynString& At(std::uint32_t index) { return entries_[index]; }
    CDynString& Outer() { return entries_[1]; }
    CDynString& Inner() { return entries_[count_]; }

    // Moves entries 2 up to the capacity one place up, dropping the last,
    // and counts one more word (no more than the capacity); entry 2 keeps
    // its text until the caller replaces it.
    void OpenVerbSlot();
    // OpenVerbSlot, then entry 2 := `inner` and entry 1 := `outer`: a word
    // added outside the group.
    void AddOuter(const CDynString& outer, const CDynString& inner);

    // "Aux": entry 1 when the chain has more than one word, else empty.
    CDynString AuxText() const;
    // "TargetWord": entries 2 to the count, else entry 1; each trimmed of
    // blanks and joined by single blanks.
    CDynString TargetText() const;
    // Entries `first` to the count, each trimmed of blanks, the empty ones
    // left out, joined by single blanks.
    CDynString JoinedWords(std::uint32_t first) const;

private:
    std::array<CDynString, kLargestCapacity + 1> entries_;
    std::uint32_t capacity_;
    std::uint32_t count_ = 1;
};
