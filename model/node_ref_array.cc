#include "model/node_ref_array.h"

const CNodeRef& EmptyNodeRefArrayElement() {
    static const CNodeRef element;
    return element;
}

bool CNodeRefArray::Add(const CNodeRef& node) {
    const std::uint32_t count = GetCount();
    Base::Append(node);
    // A refused growth empties the array, so only a count raised by one
    // tells that the handle was stored.
    return GetCount() == count + 1;
}
