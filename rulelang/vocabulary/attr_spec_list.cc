#include "rulelang/vocabulary/attr_spec_list.h"

void CAttrSpecList::Parse(const CDynString& text) {
    Clear();
    const std::uint32_t length = text.GetLength();
    std::uint32_t position = 0;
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
    ItemAt(index).values_ = spec.values_;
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
            RemoveAt(i);
        }
    }
}

void CAttrSpecList::UnionWith(const CAttrSpecList& other) {
    if (!Reserve(GetCount() + other.GetCount())) {
        return;
    }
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
