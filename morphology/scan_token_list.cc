/*
 * Stores a sentence's phrase tokens and shares the list among counted handles, which copy it only
 * when one of several holders wants to change it. Additions pass their result through one check
 * that carries a failure on to an owner's status word. A holder that wants to write calls Edit
 * first and gets a list that no other handle counts on.
 */
#include "morphology/scan_token_list.h"

#include <new>
#include <utility>

#include "core/heap_seam.h"

namespace {

CScanTokenList* NewList() {
    void* memory = HeapAllocate(sizeof(CScanTokenList));
    return memory != nullptr ? new (memory) CScanTokenList() : nullptr;
}

void DeleteList(CScanTokenList* list) {
    list->~CScanTokenList();
    HeapFree(list);
}

} // namespace

bool CScanTokenList::Checked(bool stored) {
    if (!stored && status_ != 0 && error_cell_ != nullptr) {
        *error_cell_ = status_;
    }
    return stored;
}

bool CScanTokenList::Reserve(std::uint32_t n) {
    return Checked(tokens_.Grow(n));
}

bool CScanTokenList::Append(const CScanToken& token) {
    return Checked(tokens_.Add(token));
}

bool CScanTokenList::SetAt(std::uint32_t i, const CScanToken& token) {
    return Checked(tokens_.SetAtGrow(i, token));
}

CScanTokenList* CScanTokenList::Clone() const {
    CScanTokenList* copy = NewList();
    if (copy == nullptr) {
        return nullptr;
    }
    copy->tokens_ = tokens_;
    // The assignment's result is not tested directly; a count that differs shows that the copy is
    // incomplete, and it is freed.
    if (copy->tokens_.GetCount() != tokens_.GetCount()) {
        DeleteList(copy);
        return nullptr;
    }
    copy->status_ = status_;
    return copy;
}

CScanTokenListRef::CScanTokenListRef(const CScanTokenListRef& other)
    : status_(other.status_), list_(other.list_) {
    if (list_ != nullptr) {
        ++list_->refs_;
    }
}

CScanTokenListRef& CScanTokenListRef::operator=(const CScanTokenListRef& other) {
    if (list_ != other.list_) {
        CScanTokenListRef copy(other);
        // The old list leaves with `copy`, whose destructor drops the share this handle held.
        std::swap(list_, copy.list_);
    }
    status_ = other.status_;
    return *this;
}

const CScanToken& CScanTokenListRef::At(std::uint32_t i) const {
    if (list_ == nullptr) {
        static const CScanToken empty;
        return empty;
    }
    return list_->At(i);
}

CScanTokenList* CScanTokenListRef::Edit() {
    if (list_ != nullptr && list_->refs_ == 1) {
        return list_;
    }
    // The clone comes before Release, so a failure leaves this handle with its old list.
    CScanTokenList* own = list_ != nullptr ? list_->Clone() : NewList();
    if (own == nullptr) {
        status_ = kStatusOutOfMemory;
        return nullptr;
    }
    Release();
    list_ = own;
    return list_;
}

void CScanTokenListRef::Release() {
    if (list_ != nullptr && --list_->refs_ == 0) {
        DeleteList(list_);
    }
    list_ = nullptr;
}
