#include "core/pack_file_registry.h"

#include <cstring>

#include "core/heap_seam.h"

namespace {

constexpr int kGrowthSlack = 5;

} // namespace

CPackFileArray::~CPackFileArray() {
    RemoveAll();
}

bool CPackFileArray::Add(CPackFile* package) {
    // The block must hold the needed count, count + 1, as an index: like the
    // library's other arrays, one that is full but for one cell grows too.
    const int needed = count_ + 1;
    if (needed >= capacity_) {
        const int capacity = needed + kGrowthSlack;
        auto* cells = static_cast<CPackFile**>(HeapAllocate(sizeof(CPackFile*) * capacity));
        if (cells == nullptr) {
            RemoveAll();
            status_ = kStatusOutOfMemory;
            return false;
        }
        if (count_ != 0) {
            std::memcpy(cells, cells_, sizeof(CPackFile*) * count_);
        }
        HeapFree(cells_);
        cells_ = cells;
        capacity_ = capacity;
        if (status_ != 0) {
            return false;
        }
    }
    cells_[count_++] = package;
    return true;
}

CPackFile* CPackFileArray::GetAt(int index) const {
    return index >= 0 && index < count_ ? cells_[index] : nullptr;
}

void CPackFileArray::RemoveAll() {
    HeapFree(cells_);
    cells_ = nullptr;
    count_ = 0;
    capacity_ = 0;
}

CPackFileArray& CPackFileRegistry() {
    static CPackFileArray registry;
    return registry;
}
