#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "model/trans_proxy.h"

// A growable array of candidates, with the growth and failure rules of
// CDynArray. Stored proxies share their items with the ones given; an index
// out of range reads as the shared proxy without item, which is never
// changed.
class CTransProxyArray : public CDynArray<CTransProxy> {
public:
    // The proxy at `index`, open to changes; null when the index is not
    // below the count.
    CTransProxy* GetChangeable(std::uint32_t index) {
        return index < GetCount() ? &CellAt(index) : nullptr;
    }
    // As CByteArray::SetSize; new cells hold proxies without item.
    bool SetSize(std::uint32_t n) { return Resize(n); }
};
