#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "rulelang/vocabulary/attr_list.h"
#include "rulelang/vocabulary/attr_spec.h"
#include "rulelang/vocabulary/attr_value.h"
#include "rulelang/vocabulary/attr_value_list.h"

// A list of attribute specifications, as a dictionary entry keeps it, with
// the growth and failure rules of CAttrList (status 3000 when memory runs
// out, an optional outside status cell; reads out of range give the shared
// empty specification). Its text form is the specifications' texts one after
// the other: "+A=1,2+B+C=x".
//
// Names compare byte for byte, case included. Look-ups that find nothing
// return the shared empty defaults; nothing else fails.
class CAttrSpecList : private CAttrList<CAttrSpec, &EmptyAttrSpec> {
    using Base = CAttrList<CAttrSpec, &EmptyAttrSpec>;

public:
    using Base::Allocate;
    using Base::Append;
    using Base::Clear;
    using Base::GetAt;
    using Base::GetCapacity;
    using Base::GetCount;
    using Base::GetStatus;
    using Base::RemoveAt;
    using Base::Reserve;
    using Base::SetAt;
    using Base::SetStatus;
    using Base::SetStatusCell;

    // Replaces the elements by the specifications of `text`: every "+"
    // separates two specifications, a leading "+" is optional, and empty
    // pieces ("++", a trailing "+") give nothing; each piece is parsed as
    // CAttrSpec parses a text. The status is kept.
    void Parse(const CDynString& text);

    // The texts (CAttrSpec::ToString) of all specifications in order,
    // without separators.
    CDynString ToString() const;

    // The values of the first specification named `name`, or the shared
    // empty value list.
    const CAttrValueList& FindValues(const CDynString& name) const;
    // True when a specification of that name exists.
    bool HasName(const CDynString& name) const;
    // A copy of the first value of the first specification of that name;
    // the empty value when there is none or it has no values.
    CAttrValue GetValue(const CDynString& name) const;
    // Replaces the values of the first specification with `spec`'s name by
    // copies of `spec`'s values and answers whether the list's status is 0.
    // False, changing nothing, when no specification has that name.
    bool SetValues(const CAttrSpec& spec);

    // True when an equal specification (CAttrSpec::Equals) is in the list.
    bool Contains(const CAttrSpec& spec) const;
    // True when both lists have the same count and each contains every
    // specification of the other; how often a specification occurs is not
    // compared. The answer is the same whichever list is asked.
    bool Equals(const CAttrSpecList& other) const;

    // Removes, keeping the order of the rest, every specification that
    // `other` does not contain.
    void IntersectWith(const CAttrSpecList& other);
    // Reserves room for both counts, then appends, in `other`'s order, each
    // of its specifications that this list, as grown so far, does not yet
    // contain. Does nothing when the room cannot be had.
    void UnionWith(const CAttrSpecList& other);
    // For each specification of `other` in order, removes every equal
    // specification from this list.
    void Subtract(const CAttrSpecList& other);

    // `result` becomes a copy of this list intersected with, united with or
    // minus `other`; this list is unchanged unless it is `result`. `result`
    // may be either operand.
    void Intersection(CAttrSpecList& result, const CAttrSpecList& other) const;
    void Union(CAttrSpecList& result, const CAttrSpecList& other) const;
    void Difference(CAttrSpecList& result, const CAttrSpecList& other) const;

private:
    // The index of the first specification named `name`, or the count.
    std::uint32_t IndexOfName(const CDynString& name) const;
    // True when every specification of this list is in `other`.
    bool IsContainedIn(const CAttrSpecList& other) const;
    // `result` = this list changed by `operation` with `other`.
    void Combine(CAttrSpecList& result, const CAttrSpecList& other,
                 void (CAttrSpecList::*operation)(const CAttrSpecList&)) const;
};
