#pragma once

#include <cstdint>
#include <new>
#include <utility>

#include "core/heap_seam.h"

// Shared ownership of the body of a copy-on-write handle. Copies of a
// SharedBody point at one body and count it; the last one to go destroys
// it. Bodies come from the general heap (core/heap_seam.h), so a refused
// allocation shows as a false answer, never as an exception.
//
// REQUIRES: Body has a member `std::uint32_t refs`, and its constructors
// that are used (the default one by MakeUnique on an empty SharedBody, the
// copy constructor by MakeUnique on a shared body) do not throw (a copy that
// runs out of memory records that in its own status).
template <typename Body> class SharedBody {
public:
    SharedBody() = default;
    SharedBody(const SharedBody& other) : body_(other.body_) {
        if (body_ != nullptr) {
            ++body_->refs;
        }
    }
    // Takes the other's body over; the other is left without one.
    SharedBody(SharedBody&& other) noexcept : body_(std::exchange(other.body_, nullptr)) {}
    SharedBody& operator=(const SharedBody& other) {
        if (body_ != other.body_) {
            SharedBody copy(other);
            std::swap(body_, copy.body_);
        }
        return *this;
    }
    SharedBody& operator=(SharedBody&& other) noexcept {
        if (this != &other) {
            SharedBody taken(std::move(other));
            std::swap(body_, taken.body_);
        }
        return *this;
    }
    ~SharedBody() { Release(); }

    // The body; null when there is none.
    Body* Get() const { return body_; }
    // True when another SharedBody points at the same body.
    bool IsShared() const { return body_ != nullptr && body_->refs > 1; }

    // Makes a new body from `args` (a default body without them) in place of
    // the current one. False when memory ran out; the current body then
    // stays.
    template <typename... Args> bool Create(Args&&... args) {
        void* memory = HeapAllocate(sizeof(Body));
        if (memory == nullptr) {
            return false;
        }
        Body* fresh = new (memory) Body(std::forward<Args>(args)...);
        fresh->refs = 1;
        Release();
        body_ = fresh;
        return true;
    }

    // Gives this SharedBody a body of its own: a new default body when it
    // had none, a copy when the body is shared. False when memory ran out;
    // the shared body is then kept.
    bool MakeUnique() {
        if (body_ != nullptr && body_->refs == 1) {
            return true;
        }
        return body_ == nullptr ? Create() : Create(std::as_const(*body_));
    }

    // Lets go of the body.
    void Release() {
        if (body_ != nullptr && --body_->refs == 0) {
            body_->~Body();
            HeapFree(body_);
        }
        body_ = nullptr;
    }

private:
    Body* body_ = nullptr;
};
