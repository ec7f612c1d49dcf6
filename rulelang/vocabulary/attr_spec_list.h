#pragma once

#include <cstdint>
#include <utility>

#include "core/dyn_string.h"
#include "core/shared_body.h"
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
// Copies share the elements until one of them changes: every change first
// gives the list elements of its own. Entries are copied far more often than
// their specifications change. When the elements cannot be copied then, the
// list becomes empty with status 3000 (the status cell is told) and the
// change is skipped, as for a copy that ran out of memory.
//
// Names compare byte for byte, case included. Look-ups that find nothing
// return the shared empty defaults; nothing else fails.
class CAttrSpecList {
public:
    // Empty, status 0, no status cell.
    CAttrSpecList() = default;
    // Shares the other's elements, takes its status and its status cell.
    CAttrSpecList(const CAttrSpecList& other);
    // Takes over the other's elements, status and status cell; the other is
    // left empty with status 0 and no status cell.
    CAttrSpecList(CAttrSpecList&& other) noexcept;
    // Shares the other's elements and takes its status; the status cell
    // stays. A list with status 3000 is left empty instead, as a copy into
    // it could not grow. Assigning a list to itself changes nothing.
    CAttrSpecList& operator=(const CAttrSpecList& other);
    // Takes over the other's elements and status, leaving it empty with
    // status 0; both status cells stay.
    CAttrSpecList& operator=(CAttrSpecList&& other) noexcept;
    ~CAttrSpecList() = default;

    // 0, or 3000 after an allocation failed.
    std::int32_t GetStatus() const { return status_; }
    // For readers of stored lists: the status as it was stored. The status
    // cell is not told.
    void SetStatus(std::int32_t status) { status_ = status; }
    // An outside status word that also receives 3000 when an allocation
    // fails; null for none. The list does not own it.
    void SetStatusCell(std::int32_t* cell) { status_cell_ = cell; }

    std::uint32_t GetCount() const { return Shared() != nullptr ? Shared()->GetCount() : 0; }
    std::uint32_t GetCapacity() const { return Shared() != nullptr ? Shared()->GetCapacity() : 0; }
    // The element at `index`, or the shared empty specification when the
    // index is not below the count.
    const CAttrSpec& GetAt(std::uint32_t index) const {
        return index < GetCount() ? Shared()->GetAt(index) : EmptyAttrSpec();
    }

    // As CAttrList does, on elements of the list's own.
    void Clear();
    bool Reserve(std::uint32_t n);
    bool Allocate(std::uint32_t n);
    void Append(CAttrSpec element);
    void SetAt(std::uint32_t index, CAttrSpec element);
    void RemoveAt(std::uint32_t index);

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
    // The storage, with the element access that SetValues needs.
    class Elements : public CAttrList<CAttrSpec, &EmptyAttrSpec> {
    public:
        using CAttrList::ItemAt;
    };
    // The elements and the number of lists sharing them.
    struct Body {
        Body() = default;
        // Copies the elements and their status, with a block even for none;
        // no status cell.
        Body(const Body& other) { elements = other.elements; }
        Body& operator=(const Body&) = delete;

        std::uint32_t refs = 1;
        Elements elements;
    };

    // The index of the first specification named `name`, or the count.
    std::uint32_t IndexOfName(const CDynString& name) const;
    // True when every specification of this list is in `other`.
    bool IsContainedIn(const CAttrSpecList& other) const;
    // `result` = this list changed by `operation` with `other`.
    void Combine(CAttrSpecList& result, const CAttrSpecList& other,
                 void (CAttrSpecList::*operation)(const CAttrSpecList&)) const;

    // The elements, shared or not; null for an empty list that has none.
    const Elements* Shared() const {
        return body_.Get() != nullptr ? &body_.Get()->elements : nullptr;
    }
    // Before a change: elements of this list's own (new empty ones when it
    // had none), carrying its status and status cell. Null, with the list
    // emptied and status 3000, when they could not be made.
    Elements* Own();
    // Applies `change` to the own elements, whose status the list then
    // takes; false, changing nothing, when there are none.
    template <typename Change> bool Edit(Change change) {
        Elements* elements = Own();
        if (elements == nullptr) {
            return false;
        }
        change(*elements);
        status_ = elements->GetStatus();
        return true;
    }

    SharedBody<Body> body_;
    std::int32_t status_ = 0;
    std::int32_t* status_cell_ = nullptr;
};
