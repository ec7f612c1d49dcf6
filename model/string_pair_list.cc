/*
 * Reads go straight to the shared body, while each change first gets an unshared one from OwnBody,
 * which also makes the body of an empty list. A null answer means the change is dropped, with the
 * reason in the status.
 */
#include "model/string_pair_list.h"

#include "core/own_body.h"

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
    if (Body* body = OwnBody(body_, status_)) {
        body->pairs.Add(CStringPair{first, second});
    }
}

void CStringPairList::SetPair(std::uint32_t index, const CDynString& first,
                              const CDynString& second) {
    // Checked before OwnBody so that a call out of range does not copy a shared body, and because
    // SetAtGrow would lengthen the list instead of refusing.
    if (index >= GetCount()) {
        return;
    }
    if (Body* body = OwnBody(body_, status_)) {
        body->pairs.SetAtGrow(index, CStringPair{first, second});
    }
}

void CStringPairList::SetLabel(const CDynString& label) {
    if (Body* body = OwnBody(body_, status_)) {
        body->label = label;
    }
}
