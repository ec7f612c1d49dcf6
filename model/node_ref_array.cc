#include "model/node_ref_array.h"

const CNodeRef& EmptyNodeRefArrayElement() {
    static const CNodeRef element;
    return element;
}

bool CNodeRefArray::Add(const CNodeRef& node) {
    const std::uint32_t count = GetCount();
    if (count >= kMaxCount) {
        SetStatus(kStatusFull);
        return false;
    }
    // Append keeps a cell beyond the new element, so it would grow the
    // block by its slack alone when count + 1 is not below the capacity.
    if (count + 1 >= GetCapacity()) {
        const std::uint32_t doubled = count != 0 ? count * 2 : 1;
        if (!Grow(doubled < kMaxCount ? doubled : kMaxCount)) {
            return false;
        }
    }
    Base::Append(node);
    // A refused growth empties the array, so only a count raised by one
    // tells that the handle was stored.
    return GetCount() == count + 1;
}
