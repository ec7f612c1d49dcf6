/*
 * Stores the texts in a raw heap block whose cells are constructed up to the capacity, so Free
 * destroys that many. Add looks through the whole list first when duplicates are refused.
 */
#include "model/string_array.h"

#include <algorithm>
#include <memory>

#include "core/heap_seam.h"

bool CStringArray::Add(const CDynString& text) {
    if (unique_ && Contains(text)) {
        return true;
    }
    if (capacity_ <= count_) {
        // The first text makes room for 0 + 1 + 5 = 6, and the seventh for 6 + 1 + 5 = 12.
        const std::uint32_t capacity = count_ + 1 + kSlack;
        void* raw = HeapAllocate(sizeof(CDynString) * std::size_t{capacity});
        if (raw == nullptr) {
            Free();
            return false;
        }
        auto* block = static_cast<CDynString*>(raw);
        std::uninitialized_value_construct_n(block, capacity);
        std::move(items_, items_ + count_, block);
        // Free sets the count to 0, so it is saved first and put back with the new block.
        const std::uint32_t count = count_;
        Free();
        items_ = block;
        count_ = count;
        capacity_ = capacity;
    }
    items_[count_++] = text;
    return true;
}

bool CStringArray::Contains(const CDynString& text) const {
    return std::any_of(items_, items_ + count_,
                       [&text](const CDynString& item) { return item == text; });
}

const CDynString& CStringArray::GetAt(std::uint32_t index) const {
    static const CDynString empty;
    return index < count_ ? items_[index] : empty;
}

void CStringArray::Free() {
    if (items_ != nullptr) {
        std::destroy_n(items_, capacity_);
        HeapFree(items_);
    }
    items_ = nullptr;
    count_ = 0;
    capacity_ = 0;
}
