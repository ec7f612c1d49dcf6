#include "model/tagged_pair_list.h"

const CTaggedTextPair& EmptyTaggedTextPair() {
    static const CTaggedTextPair empty;
    return empty;
}

void CTaggedPairList::RemoveAt(std::uint32_t index) {
    const std::uint32_t count = GetCount();
    if (count == 0) {
        return;
    }
    Base::RemoveAt(index < count ? index : count - 1);
}
