#pragma once

#include <cstdint>

// Removes the element at `index` from `list` through its own RemoveAt, or the
// last element when the index is not below the count; an empty list is left
// alone. `List` offers GetCount() and RemoveAt(std::uint32_t).
template <typename List> void RemoveClampedAt(List& list, std::uint32_t index) {
    const std::uint32_t count = list.GetCount();
    if (count == 0) {
        return;
    }
    list.RemoveAt(index < count ? index : count - 1);
}
