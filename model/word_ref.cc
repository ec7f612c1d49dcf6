/*
 * Routes heap-made handles through the general heap and supplies what a handle without a body
 * answers with, so that reading through an empty handle needs no null test by the caller.
 */
#include "model/word_ref.h"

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

const CDictEntryRef& CWordRef::GetEntryAt(std::uint8_t index) const {
    return body_ != nullptr ? body_->GetEntryAt(index) : SharedEmptyEntryHandle();
}

void CWordRef::SimpleCopyTo(CWordRef& other) const {
    if (body_ != nullptr && other.body_ != nullptr) {
        body_->SimpleCopyTo(*other.body_);
    }
}

const CWordBodyBase& CWordRef::BodyOrEmpty(const CWordRef& other) {
    // One word serves every empty handle; being static, it outlives the reference that is
    // returned.
    static const CWord empty;
    if (other.body_ == nullptr) {
        return empty;
    }
    return *other.body_;
}
