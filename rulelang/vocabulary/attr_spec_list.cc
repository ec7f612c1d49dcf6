/*
 * Keeps a list of attribute specifications whose elements are shared between copies until one copy
 * changes, with text conversion, look-up by name and set operations on top. Reads go straight to
 * the shared elements. Changes go through Edit, which gets unshared elements from Own and
 * afterwards takes over their status; Clear alone drops a shared body without copying it. The set
 * operations are built from Contains, Append and RemoveAt, so they compare names together with
 * values.
 */
#include "rulelang/vocabulary/attr_spec_list.h"

#include "core/own_body.h"

CAttrSpecList::CAttrSpecList(const CAttrSpecList& other)
    : body_(other.body_), status_(other.status_), status_cell_(other.status_cell_) {}

CAttrSpecList::CAttrSpecList(CAttrSpecList&& other) noexcept
    : body_(std::move(other.body_)), status_(std::exchange(other.status_, 0)),
      status_cell_(std::exchange(other.status_cell_, nullptr)) {}

CAttrSpecList& CAttrSpecList::operator=(const CAttrSpecList& other) {
    if (this == &other) {
        return *this;
    }
    // This list's own status is tested, and it is kept: after a failure, copy assignment leaves
    // the list empty until SetStatus or a move assignment changes the status.
    if (status_ != 0) {
        body_.Release();
        return *this;
    }
    body_ = other.body_;
    status_ = other.status_;
    return *this;
}

CAttrSpecList& CAttrSpecList::operator=(CAttrSpecList&& other) noexcept {
    if (this != &other) {
        body_ = std::move(other.body_);
        status_ = std::exchange(other.status_, 0);
    }
    return *this;
}

CAttrSpecList::Elements* CAttrSpecList::Own() {
    // A copy that got no block could not grow to the shared count.
    const bool copies = body_.IsShared();
    // Copying a body reserves room even for a count of 0, so a copy with capacity 0 means the heap
    // refused. A body that was not copied may well have capacity 0 and is accepted.
    Body* body = OwnBody(body_, status_, [copies](const Body& own) {
        return !copies || own.elements.GetCapacity() != 0;
    });
    if (body == nullptr) {
        if (status_cell_ != nullptr) {
            *status_cell_ = kStatusOutOfMemory;
        }
        return nullptr;
    }
    Elements& elements = body->elements;
    // The body may still carry the status and cell of another list that shared it earlier and is
    // now gone. Both are set before each change, so that a failure is reported to this list's
    // cell.
    elements.SetStatus(status_);
    elements.SetStatusCell(status_cell_);
    return &elements;
}

void CAttrSpecList::Clear() {
    // Clearing a shared body in place would empty the other lists too, so this list only lets go
    // of it.
    if (body_.IsShared()) {
        body_.Release();
    } else if (body_.Get() != nullptr) {
        body_.Get()->elements.Clear();
    }
}

bool CAttrSpecList::Reserve(std::uint32_t n) {
    bool reserved = false;
    Edit([&](Elements& elements) { reserved = elements.Reserve(n); });
    return reserved;
}

bool CAttrSpecList::Allocate(std::uint32_t n) {
    bool allocated = false;
    Edit([&](Elements& elements) { allocated = elements.Allocate(n); });
    return allocated;
}

void CAttrSpecList::Append(CAttrSpec element) {
    Edit([&](Elements& elements) { elements.Append(std::move(element)); });
}

void CAttrSpecList::SetAt(std::uint32_t index, CAttrSpec element) {
    Edit([&](Elements& elements) { elements.SetAt(index, std::move(element)); });
}

void CAttrSpecList::RemoveAt(std::uint32_t index) {
    // Tested before Edit, so that an index out of range does not make a shared list copy its
    // elements for nothing.
    if (index < GetCount()) {
        Edit([&](Elements& elements) { elements.RemoveAt(index); });
    }
}

void CAttrSpecList::Parse(const CDynString& text) {
    Clear();
    const std::uint32_t length = text.GetLength();
    std::uint32_t position = 0;
    // In "+A=1++B" (length 7) the "+" at 0 and 5 end empty pieces and are skipped; the one at 4
    // ends "A=1", and the search from 6 answers 7, which gives "B". Position 8 then ends the loop.
    while (position < length) {
        const std::uint32_t plus = CAttrSpec::FindFrom(text, '+', position);
        if (plus > position) {
            Append(CAttrSpec(text.Mid(position, plus - position)));
        }
        position = plus + 1;
    }
}

CDynString CAttrSpecList::ToString() const {
    CDynString text;
    for (std::uint32_t i = 0; i < GetCount(); ++i) {
        text.Append(GetAt(i).ToString());
    }
    return text;
}

std::uint32_t CAttrSpecList::IndexOfName(const CDynString& name) const {
    std::uint32_t index = 0;
    while (index < GetCount() && !(GetAt(index).GetName() == name)) {
        ++index;
    }
    return index;
}

const CAttrValueList& CAttrSpecList::FindValues(const CDynString& name) const {
    const std::uint32_t index = IndexOfName(name);
    return index < GetCount() ? GetAt(index).GetValues() : EmptyAttrValueList();
}

bool CAttrSpecList::HasName(const CDynString& name) const {
    return IndexOfName(name) < GetCount();
}

CAttrValue CAttrSpecList::GetValue(const CDynString& name) const {
    return FindValues(name).GetAt(0);
}

bool CAttrSpecList::SetValues(const CAttrSpec& spec) {
    const std::uint32_t index = IndexOfName(spec.GetName());
    if (index >= GetCount()) {
        return false;
    }
    Edit([&](Elements& elements) { elements.ItemAt(index).values_ = spec.values_; });
    return GetStatus() == 0;
}

bool CAttrSpecList::Contains(const CAttrSpec& spec) const {
    for (std::uint32_t i = 0; i < GetCount(); ++i) {
        if (GetAt(i).Equals(spec)) {
            return true;
        }
    }
    return false;
}

bool CAttrSpecList::IsContainedIn(const CAttrSpecList& other) const {
    for (std::uint32_t i = 0; i < GetCount(); ++i) {
        if (!other.Contains(GetAt(i))) {
            return false;
        }
    }
    return true;
}

bool CAttrSpecList::Equals(const CAttrSpecList& other) const {
    // Containment is checked both ways: with one way only, [A, A] would equal
    // [A, B] while [A, B] would not equal [A, A].
    return GetCount() == other.GetCount() && IsContainedIn(other) && other.IsContainedIn(*this);
}

void CAttrSpecList::IntersectWith(const CAttrSpecList& other) {
    std::uint32_t i = 0;
    while (i < GetCount()) {
        if (other.Contains(GetAt(i))) {
            ++i;
        } else {
            // The next element moves down to `i`, so the index stays. If the list cannot get
            // elements of its own, it becomes empty and the loop ends as well.
            RemoveAt(i);
        }
    }
}

void CAttrSpecList::UnionWith(const CAttrSpecList& other) {
    if (!Reserve(GetCount() + other.GetCount())) {
        return;
    }
    // Read once because `other` may be this list: a specification holding a kind 3 value of 0 does
    // not equal even itself, so it is appended again, and a count read anew would keep growing
    // ahead of `j`.
    const std::uint32_t other_count = other.GetCount();
    for (std::uint32_t j = 0; j < other_count; ++j) {
        if (!Contains(other.GetAt(j))) {
            Append(other.GetAt(j));
        }
    }
}

void CAttrSpecList::Subtract(const CAttrSpecList& other) {
    if (&other == this) {
        // Removing from the list that is being walked would skip elements.
        const CAttrSpecList copy(other);
        Subtract(copy);
        return;
    }
    for (std::uint32_t j = 0; j < other.GetCount(); ++j) {
        // The reference stays valid while this list shrinks: if both lists share a body, the first
        // removal gives this list its own and leaves `other`'s untouched.
        const CAttrSpec& removed = other.GetAt(j);
        std::uint32_t i = 0;
        while (i < GetCount()) {
            if (GetAt(i).Equals(removed)) {
                RemoveAt(i);
            } else {
                ++i;
            }
        }
    }
}

void CAttrSpecList::Combine(CAttrSpecList& result, const CAttrSpecList& other,
                            void (CAttrSpecList::*operation)(const CAttrSpecList&)) const {
    if (&result == &other && &result != this) {
        // Copying this list into `result` would overwrite the other operand.
        const CAttrSpecList saved(other);
        result = *this;
        (result.*operation)(saved);
        return;
    }
    // When `result` is this list, the assignment changes nothing and the operation works in place.
    result = *this;
    (result.*operation)(other);
}

void CAttrSpecList::Intersection(CAttrSpecList& result, const CAttrSpecList& other) const {
    Combine(result, other, &CAttrSpecList::IntersectWith);
}

void CAttrSpecList::Union(CAttrSpecList& result, const CAttrSpecList& other) const {
    Combine(result, other, &CAttrSpecList::UnionWith);
}

void CAttrSpecList::Difference(CAttrSpecList& result, const CAttrSpecList& other) const {
    Combine(result, other, &CAttrSpecList::Subtract);
}
