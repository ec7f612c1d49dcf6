/*
 * Holds the one static empty record and removes entries through the private base list.
 */
#include "model/tagged_pair_list.h"

#include "model/clamped_remove.h"

const CTaggedTextPair& EmptyTaggedTextPair() {
    static const CTaggedTextPair empty;
    return empty;
}

void CTaggedPairList::RemoveAt(std::uint32_t index) {
    RemoveClampedAt(static_cast<Base&>(*this), index);
}
