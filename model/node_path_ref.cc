/*
 * Keeps a node path as a fixed array of steps in a reference-counted body shared between handles.
 * Readers go straight to the body and treat a missing one as zero steps. Changes call MakeUnique
 * first, which copies a shared body or creates one, so other handles keep their steps. Append is
 * built on AddStep, and ToText turns the steps into readable text.
 */
#include "model/node_path_ref.h"

#include <algorithm>
#include <cstddef>
#include <new>

#include "core/heap_seam.h"
#include "model/counted_body.h"

// Bodies come from the general heap and are made only with
// new (std::nothrow), which answers null when the heap refuses.
struct CNodePathRef::Body {
    struct Step {
        std::int32_t op;
        std::uint8_t nodeType;
        std::uint8_t childIndex;
    };

    // Being noexcept, a null result makes the new expression yield null without running the
    // initializers, which is what MakeUnique tests for.
    static void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
        return HeapAllocate(bytes);
    }
    static void operator delete(void* memory) noexcept { HeapFree(memory); }
    static void operator delete(void* memory, const std::nothrow_t&) noexcept { HeapFree(memory); }

    // Starts at 1 for the handle that creates the body, so MakeUnique stores it without adding a
    // reference.
    std::int32_t refs_ = 1;
    Step steps[kMaxPathSteps] = {};
    std::uint32_t count = 0;
};

CNodePathRef::CNodePathRef(const CNodePathRef& other) : status_(other.status_), body_(other.body_) {
    CountedBody::AddReference(body_);
}

CNodePathRef& CNodePathRef::operator=(const CNodePathRef& other) {
    // Also covers self-assignment. Two handles without a body count as equal here too, so the
    // status is not taken over then.
    if (body_ == other.body_) {
        return *this;
    }
    CountedBody::Share(body_, other.body_);
    status_ = other.status_;
    return *this;
}

CNodePathRef::~CNodePathRef() {
    Release();
}

bool CNodePathRef::Equals(const CNodePathRef& other) const {
    if (body_ == other.body_) {
        return true;
    }
    if (body_ == nullptr || other.body_ == nullptr || body_->count != other.body_->count) {
        return false;
    }
    // Only the steps in use are compared, and the status of the handles plays no part.
    return std::equal(body_->steps, body_->steps + body_->count, other.body_->steps,
                      [](const Body::Step& a, const Body::Step& b) {
                          return a.op == b.op && a.nodeType == b.nodeType &&
                                 a.childIndex == b.childIndex;
                      });
}

std::uint32_t CNodePathRef::GetStepCount() const {
    return body_ != nullptr ? body_->count : 0;
}

std::int32_t CNodePathRef::GetStepOp(std::uint32_t step) const {
    // The count is 0 without a body, so this one test also keeps a null body_ from being read.
    return step < GetStepCount() ? body_->steps[step].op : 0;
}

std::uint8_t CNodePathRef::GetStepType(std::uint32_t step) const {
    return step < GetStepCount() ? body_->steps[step].nodeType : 0;
}

std::uint8_t CNodePathRef::GetStepIndex(std::uint32_t step) const {
    return step < GetStepCount() ? body_->steps[step].childIndex : 0;
}

bool CNodePathRef::MakeUnique() {
    if (body_ != nullptr && body_->refs_ == 1) {
        return true;
    }
    auto* fresh = new (std::nothrow) Body;
    if (fresh == nullptr) {
        status_ = kStatusOutOfMemory;
        Release();
        return false;
    }
    if (body_ != nullptr) {
        // Copies only the steps in use; the rest of the new body stays zeroed. The old body is
        // read before Release gives up this handle's reference to it.
        std::copy_n(body_->steps, body_->count, fresh->steps);
        fresh->count = body_->count;
    }
    Release();
    body_ = fresh;
    return true;
}

void CNodePathRef::AddStep(std::int32_t op, std::uint8_t nodeType, std::uint8_t childIndex) {
    // MakeUnique must come first, since body_ may be null until it succeeds. A full path that was
    // shared therefore still gets its own body, though no step is added.
    if (!MakeUnique() || body_->count >= kMaxPathSteps) {
        return;
    }
    body_->steps[body_->count++] = Body::Step{op, nodeType, childIndex};
}

void CNodePathRef::PrependStep(std::int32_t op, std::uint8_t nodeType, std::uint8_t childIndex) {
    if (!MakeUnique() || body_->count >= kMaxPathSteps) {
        return;
    }
    // The ranges overlap, so the copy runs from the back: with 3 steps, step 2 goes to slot 3,
    // then 1 to 2 and 0 to 1. The check above guarantees the extra slot.
    std::copy_backward(body_->steps, body_->steps + body_->count, body_->steps + body_->count + 1);
    body_->steps[0] = Body::Step{op, nodeType, childIndex};
    ++body_->count;
}

void CNodePathRef::Append(const CNodePathRef& other) {
    // A handle of its own on the other's steps, so that appending a path to
    // itself reads the steps it had before.
    const CNodePathRef source(other);
    // When a path is appended to itself, source shares the body, so this call makes a copy and
    // source keeps the old steps. A path of 8 steps then ends with 12, the last 4 being dropped.
    // Appending an empty path to a handle without a body still gives it a body.
    if (!MakeUnique()) {
        return;
    }
    for (std::uint32_t i = 0; i < source.GetStepCount(); ++i) {
        AddStep(source.GetStepOp(i), source.GetStepType(i), source.GetStepIndex(i));
    }
}

CDynString CNodePathRef::ToText() const {
    const std::uint32_t count = GetStepCount();
    if (count == 0) {
        return CDynString();
    }
    // The steps kPathParent and kPathChild with index 2 give "CurNode.Parent.2".
    CDynString text("CurNode");
    for (std::uint32_t i = 0; i < count; ++i) {
        const Body::Step& step = body_->steps[i];
        switch (step.op) {
        case kPathChild:
            text.AppendChar('.');
            text.Append(CDynString::FromULong(step.childIndex, 0, 0, ' '));
            break;
        case kPathChildOfType:
            text.Append(".Child(");
            text.Append(CDynString::FromULong(step.nodeType, 0, 0, ' '));
            text.AppendChar(')');
            break;
        case kPathParent:
            text.Append(".Parent");
            break;
        case kPathParentNotRoot:
            text.Append(".Parent(");
            text.Append(CDynString::FromULong(step.nodeType, 0, 0, ' '));
            text.AppendChar(')');
            break;
        // kPathPrimaryChildOfType ends up here as well, so such a step leaves no trace in the
        // text.
        default:
            break;
        }
    }
    return text;
}

void CNodePathRef::Release() {
    CountedBody::Release(body_);
}
