/*
 * Guards the cells with an unsigned bound check, so indexes from 32 up touch nothing.
 */
#include "model/root_globals.h"

CAttrValue CRootGlobals::GetAt(std::uint32_t index) const {
    return index < kCellCount ? cells_[index] : CAttrValue();
}

void CRootGlobals::SetAt(std::uint32_t index, const CAttrValue& value) {
    if (index < kCellCount) {
        cells_[index] = value;
    }
}
