#include "model/entry_ref.h"
#include "model/counted_body.h"

#include "core/heap_seam.h"

CEntryRef::CEntryRef(const CEntryRef& other) : status_(other.status_), body_(other.body_) {
    CountedBody::AddReference(body_);
}

CEntryRef& CEntryRef::operator=(const CEntryRef& other) {
    if (body_ != other.body_) {
        // Counting the other's body first keeps it alive should releasing
        // the own body drop the last reference to an object that holds it.
        CountedBody::Share(body_, other.body_);
    }
    status_ = other.status_;
    return *this;
}

void CEntryRef::Release() {
    CountedBody::Release(body_);
}

void CEntryRef::MakeUnique() {
    if (body_ == nullptr) {
        CreateBody();
        if (body_ == nullptr) {
            status_ = kStatusOutOfMemory;
        }
        return;
    }
    if (body_->refs_ == 1) {
        return;
    }
    CLexEntryBase* clone = body_->Clone();
    --body_->refs_;
    body_ = clone;
    if (clone == nullptr) {
        status_ = kStatusOutOfMemory;
    }
}

bool CEntryRef::CopyBodyFrom(const CEntryRef& other) {
    if (this == &other) {
        return body_ != nullptr && body_->status_ == 0;
    }
    Release();
    if (other.body_ == nullptr) {
        return false;
    }
    status_ = other.status_;
    CLexEntryBase* clone = other.body_->Clone();
    if (clone == nullptr) {
        status_ = kStatusOutOfMemory;
        return false;
    }
    body_ = clone;
    return clone->status_ == 0;
}

void CEntryRef::TakeBody(CLexEntryBase* body) {
    Release();
    body_ = body;
}

const CDynString& CEntryRef::NullText() {
    static const CDynString text("NULL");
    return text;
}
