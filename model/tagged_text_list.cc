/*
 * Supplies the list operations that need code of their own, and the two shared empty objects,
 * which are function-local statics built on their first use.
 */
#include "model/tagged_text_list.h"

#include "model/clamped_remove.h"

const CTaggedText& EmptyTaggedText() {
    static const CTaggedText empty;
    return empty;
}

void CTaggedTextList::RemoveAt(std::uint32_t index) {
    RemoveClampedAt(static_cast<Base&>(*this), index);
}

CTaggedTextList CTaggedTextList::Merge(const CTaggedTextList& other) const {
    CTaggedTextList merged;
    const std::uint32_t count = GetCount();
    const std::uint32_t otherCount = other.GetCount();
    // A refused reservation has already emptied the new list and set its status to 3000.
    if (!merged.Reserve(count + otherCount)) {
        return merged;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        merged.Append(GetAt(i));
    }
    for (std::uint32_t i = 0; i < otherCount; ++i) {
        merged.Append(other.GetAt(i));
    }
    return merged;
}

CTaggedTextList& SharedEmptyTaggedTextList() {
    static CTaggedTextList empty;
    return empty;
}
