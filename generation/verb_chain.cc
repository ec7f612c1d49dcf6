/*
 * Grows a verb group outward: each added word takes entry 1, an inflected inner word fills entry 2
 * and the older inner words move up, until the texts for the auxiliary and the target word are
 * read off.
 */
#include "generation/verb_chain.h"

#include <algorithm>

#include "generation/generation_steps.h"

CVerbChain::CVerbChain(const CDynString& mainVerb, std::uint32_t capacity)
    : capacity_(std::clamp<std::uint32_t>(capacity, 2, kLargestCapacity)) {
    entries_[1] = mainVerb;
}

void CVerbChain::OpenVerbSlot() {
    // Runs from the top down so that each entry is copied before it is overwritten.
    for (std::uint32_t index = capacity_ - 1; index >= 2; --index) {
        entries_[index + 1] = entries_[index];
    }
    if (count_ < capacity_) {
        ++count_;
    }
}

void CVerbChain::AddOuter(const CDynString& outer, const CDynString& inner) {
    OpenVerbSlot();
    // Written before entry 1 because `inner` may refer to that entry, as when a caller passes
    // Outer().
    entries_[2] = inner;
    entries_[1] = outer;
}

CDynString CVerbChain::AuxText() const {
    return count_ > 1 ? TrimBlanks(entries_[1]) : CDynString();
}

CDynString CVerbChain::TargetText() const {
    return count_ == 1 ? TrimBlanks(entries_[1]) : JoinedWords(2);
}

CDynString CVerbChain::JoinedWords(std::uint32_t first) const {
    CDynString text;
    for (std::uint32_t index = first; index <= count_; ++index) {
        const CDynString word = TrimBlanks(entries_[index]);
        if (word.GetLength() == 0) {
            continue;
        }
        if (text.GetLength() != 0) {
            text.AppendChar(' ');
        }
        text.Append(word);
    }
    return text;
}
