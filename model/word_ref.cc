#include "model/word_ref.h"
#include "model/counted_body.h"

#include "core/heap_seam.h"
#include "model/entry_ref_array.h"
#include "model/word.h"

void* CWordRefRoot::operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return HeapAllocate(bytes);
}

void CWordRefRoot::operator delete(void* memory) noexcept {
    HeapFree(memory);
}

void CWordRefRoot::operator delete(void* memory, const std::nothrow_t&) noexcept {
    HeapFree(memory);
}

CWordRef::CWordRef(const CWordRef& other)
    : CWordRefRoot(other), status_(other.status_), body_(other.body_) {
    CountedBody::AddReference(body_);
}

CWordRef& CWordRef::operator=(const CWordRef& other) {
    if (body_ != other.body_) {
        // Counting the other's body first keeps it alive should releasing
        // the own body drop the last reference to an object that holds it.
        CountedBody::Share(body_, other.body_);
    }
    status_ = other.status_;
    return *this;
}

void CWordRef::Release() {
    CountedBody::Release(body_);
}

void CWordRef::MakeUnique() {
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
    CWordBodyBase* clone = body_->Clone();
    --body_->refs_;
    body_ = clone;
    if (clone == nullptr) {
        status_ = kStatusOutOfMemory;
    }
}

void CWordRef::TakeBody(CWordBodyBase* body) {
    Release();
    body_ = body;
}

const CDictEntryRef& CWordRef::GetEntryAt(std::uint8_t index) const {
    return body_ != nullptr ? body_->GetEntryAt(index) : SharedEmptyEntryHandle();
}

void CWordRef::SimpleCopyTo(CWordRef& other) const {
    if (body_ != nullptr && other.body_ != nullptr) {
        body_->SimpleCopyTo(*other.body_);
    }
}

const CWordBodyBase& CWordRef::BodyOrEmpty(const CWordRef& other) {
    static const CWord empty;
    if (other.body_ == nullptr) {
        return empty;
    }
    return *other.body_;
}
