#include "model/string_pair_list.h"

#include "core/heap_seam.h"

std::uint32_t CStringPairList::GetCount() const {
    const Body* body = body_.Get();
    return body != nullptr ? body->pairs.GetCount() : 0;
}

CDynString CStringPairList::GetFirst(std::uint32_t index) const {
    const Body* body = body_.Get();
    return body != nullptr ? body->pairs.ElementAt(index).first : CDynString();
}

CDynString CStringPairList::GetSecond(std::uint32_t index) const {
    const Body* body = body_.Get();
    return body != nullptr ? body->pairs.ElementAt(index).second : CDynString();
}

CDynString CStringPairList::GetLabel() const {
    const Body* body = body_.Get();
    return body != nullptr ? body->label : CDynString();
}

void CStringPairList::AddPair(const CDynString& first, const CDynString& second) {
    if (MakeUnique()) {
        body_.Get()->pairs.Add(CStringPair{first, second});
    }
}

void CStringPairList::SetPair(std::uint32_t index, const CDynString& first,
                              const CDynString& second) {
    if (index < GetCount() && MakeUnique()) {
        body_.Get()->pairs.SetAtGrow(index, CStringPair{first, second});
    }
}

void CStringPairList::SetLabel(const CDynString& label) {
    if (MakeUnique()) {
        body_.Get()->label = label;
    }
}

// A copy that fails leaves the handle without a body, as a failed creation.
bool CStringPairList::MakeUnique() {
    if (body_.MakeUnique()) {
        return true;
    }
    status_ = kStatusOutOfMemory;
    body_.Release();
    return false;
}
