#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "rulelang/vocabulary/attr_list.h"
#include "rulelang/vocabulary/attr_value.h"

// The values of one attribute specification: a growable list of
// CAttrValue with the growth and failure rules of CAttrList (status 3000
// when memory runs out, an optional outside status cell). A copy reports to
// the same outside status cell as the original.
class CAttrValueList : private CAttrList<CAttrValue, &EmptyAttrValue> {
    using Base = CAttrList<CAttrValue, &EmptyAttrValue>;

public:
    using Base::Allocate;
    using Base::Append;
    using Base::Clear;
    using Base::GetAt;
    using Base::GetCapacity;
    using Base::GetCount;
    using Base::GetStatus;
    using Base::Reserve;
    using Base::SetAt;
    using Base::SetStatus;
    using Base::SetStatusCell;

    // Appends the value that `text` denotes: a number when every character
    // is a decimal digit (accumulated in 32-bit arithmetic, so a long digit
    // string wraps, and the empty text is the number 0), otherwise the text
    // itself. True when the status is 0.
    bool AppendParsed(const CDynString& text);

    // True when both lists have the same count and their values are
    // pairwise equal (CAttrValue::Equals) in order.
    bool Equals(const CAttrValueList& other) const;
};

// The process-wide empty value list that failed look-ups return. Callers
// must not change it.
const CAttrValueList& EmptyAttrValueList();
