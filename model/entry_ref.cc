/*
 * Replaces a handle's body with its own clone of another's, and holds the text an empty handle
 * displays.
 */
#include "model/entry_ref.h"

#include "core/heap_seam.h"

bool CEntryRef::CopyBodyFrom(const CEntryRef& other) {
    if (this == &other) {
        return body_ != nullptr && body_->status_ == 0;
    }
    // When both handles share one body, the other's count keeps it alive through this release.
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

const CDynString& CEntryRef::NullText() {
    static const CDynString text("NULL");
    return text;
}
