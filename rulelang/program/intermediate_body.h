#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "core/dyn_array.h"
#include "core/heap_seam.h"
#include "core/message_hook.h"
#include "model/counted_body.h"
#include "model/counted_handle.h"

// Objects of the rule compiler that come from the general heap
// (core/heap_seam.h), so that a refused allocation shows as a null object:
// they are made with new (std::nothrow) only.
class CRuleHeapObject {
public:
    static void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
        return HeapAllocate(bytes);
    }
    static void operator delete(void* memory) noexcept { HeapFree(memory); }
    static void operator delete(void* memory, const std::nothrow_t&) noexcept { HeapFree(memory); }

protected:
    CRuleHeapObject() = default;
    ~CRuleHeapObject() = default;
};

// The common ground of the bodies behind the compiler's intermediate-form
// handles (tuples, tuple sets, tuple-set lists): heap objects with the
// reference count that CCountedHandle (model/counted_handle.h) keeps through
// CountedBody.
class CIntermediateBody : public CRuleHeapObject {
public:
    std::int32_t GetRefCount() const { return refs_; }

protected:
    CIntermediateBody() = default;
    // A copy is a new body: its count starts at 1.
    CIntermediateBody(const CIntermediateBody&) : CRuleHeapObject() {}
    CIntermediateBody& operator=(const CIntermediateBody&) = delete;
    ~CIntermediateBody() = default;

private:
    friend struct CountedBody;
    std::int32_t refs_ = 1;
};

// Appends `value` to `array`, doubling the block when it is full, so that a
// long sequence is not moved at every few appends (a plain CDynArray grows by
// a few cells). False as CDynArray::Add: the heap refused.
template <typename T> bool AppendDoubling(CDynArray<T>& array, const T& value) {
    const std::uint32_t count = array.GetCount();
    if (count + 1 >= array.GetCapacity() && !array.Grow(count * 2 + 1)) {
        return false;
    }
    return array.Add(value);
}

// The body of a sequence of handles (a tuple set, a tuple-set list): a status
// word and the elements in order, at most Limits::kMax of them.
//
// Status: 0; 3000 when the heap refused (the elements are then dropped);
// 3050 when an append would pass the limit, which also reports
// Limits::kOverflowText through the message hook and drops the elements;
// further values are the owner's (a tuple set records 3002 for a read beyond
// its end). Appending goes on after a failure, starting again from an empty
// sequence.
template <typename Element, typename Limits> class CRuleSequence : public CIntermediateBody {
public:
    static constexpr std::int32_t kStatusTooMany = 3050;

    CRuleSequence() { items_.SetErrorCell(&status_); }
    // The other's status and copies of its handles, sharing their bodies.
    // When the copy fails the sequence is empty with status 3000 (Clone
    // tells by the count).
    CRuleSequence(const CRuleSequence& other) : CIntermediateBody(other), status_(other.status_) {
        items_.SetErrorCell(&status_);
        items_ = other.items_;
    }

    std::int32_t GetStatus() const { return status_; }
    void SetStatus(std::int32_t status) { status_ = status; }

    std::uint32_t Count() const { return items_.GetCount(); }
    // The element at `index`; an empty handle when the index is not below
    // the count.
    const Element& At(std::uint32_t index) const { return items_.GetAt(index); }
    // REQUIRES: index below the count.
    Element& Cell(std::uint32_t index) { return items_.Cell(index); }

    // Stores `element` at the end. False when it was not stored: the limit
    // was passed or the heap refused (both drop every element, see above).
    bool Append(const Element& element) {
        if (items_.GetCount() + 1 > Limits::kMax) {
            ReportMessage(Limits::kOverflowText);
            status_ = kStatusTooMany;
            items_.RemoveAll();
            return false;
        }
        return AppendDoubling<Element>(items_, element);
    }

    // Drops every element; the status stays.
    void Clear() { items_.RemoveAll(); }

    // Moves the elements out into `elements`, which must be empty, leaving
    // this sequence empty; nothing is copied, so nothing can fail.
    void MoveElementsTo(CRuleSequence& elements) { elements.items_.TakeFrom(items_); }

protected:
    // A clone for CountedBody::Unshare: a new Derived copied from `source`,
    // or null when the heap refused it or its elements.
    template <typename Derived> static Derived* CloneOf(const Derived& source) {
        auto* clone = new (std::nothrow) Derived(source);
        if (clone != nullptr && clone->Count() != source.Count()) {
            delete clone;
            return nullptr;
        }
        return clone;
    }

private:
    class Items : public CDynArray<Element> {
    public:
        Element& Cell(std::uint32_t index) { return this->CellAt(index); }
        void TakeFrom(Items& other) { this->TakeOver(other); }
    };

    std::int32_t status_ = 0;
    Items items_;
};

// The operations that the handles of tuple sets and tuple-set lists share:
// a copy-on-write handle (CCountedHandle) to a CRuleSequence of Elements.
template <typename Derived, typename Body, typename Element>
class CRuleSequenceRef : public CCountedHandle<Derived, Body> {
    using Base = CCountedHandle<Derived, Body>;

public:
    // The sequence's status word (CRuleSequence); 0 for an empty handle.
    std::int32_t SequenceStatus() const {
        return this->GetBody() != nullptr ? this->GetBody()->GetStatus() : 0;
    }
    std::uint32_t Count() const {
        return this->GetBody() != nullptr ? this->GetBody()->Count() : 0;
    }
    // Stores the element (sharing its body) at the end; past the limit or
    // when the heap refuses, the sequence is emptied instead (status 3050 or
    // 3000).
    void Append(const Element& element) {
        if (Body* body = Own()) {
            body->Append(element);
        }
    }

protected:
    CRuleSequenceRef() = default;

    // The body after MakeUnique, open to changes; null when there is none.
    Body* Own() {
        this->MakeUnique();
        return Base::BodyOf(static_cast<const Derived&>(*this));
    }
    // Replaces element `index` when it is below the count.
    void ReplaceAt(std::uint32_t index, const Element& element) {
        if (index >= Count()) {
            return;
        }
        if (Body* body = Own()) {
            body->Cell(index) = element;
        }
    }
};
