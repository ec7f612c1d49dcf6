/*
 * Decides whether a piece of text is stored as a number or a text, and compares value lists
 * position by position, so "1,2" differs from "2,1".
 */
#include "rulelang/vocabulary/attr_value_list.h"

bool CAttrValueList::AppendParsed(const CDynString& text) {
    const char* characters = text.GetStr();
    const std::uint32_t length = text.GetLength();
    std::uint32_t number = 0;
    for (std::uint32_t i = 0; i < length; ++i) {
        const char digit = characters[i];
        // One character that is no digit makes the whole piece a text, signs included: "-5" is
        // stored as text.
        if (digit < '0' || digit > '9') {
            Append(CAttrValue(text));
            return GetStatus() == 0;
        }
        // Unsigned arithmetic wraps on long digit runs: "4294967295" ends up as -1.
        number = number * 10 + static_cast<std::uint32_t>(digit - '0');
    }
    Append(CAttrValue(static_cast<std::int32_t>(number)));
    return GetStatus() == 0;
}

bool CAttrValueList::Equals(const CAttrValueList& other) const {
    if (GetCount() != other.GetCount()) {
        return false;
    }
    for (std::uint32_t i = 0; i < GetCount(); ++i) {
        if (!GetAt(i).Equals(other.GetAt(i))) {
            return false;
        }
    }
    return true;
}

const CAttrValueList& EmptyAttrValueList() {
    static const CAttrValueList empty;
    return empty;
}
