#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "core/heap_seam.h"
#include "model/counted_body.h"

// The machinery of a copy-on-write handle: a status word and a counted
// reference to a Body, or none (an empty handle). Copies share the body.
// Derived is the handle class; it makes its default body in CreateBody()
// and may reach the status word and the body directly.
//
// When a body cannot be made or cloned, the status becomes 3000 and the
// handle is left empty; the handle never clears its status.
template <typename Derived, typename Body> class CCountedHandle {
    // The result type of a body operation, without reference or const.
    template <typename> struct MemberResult;
    template <typename R, typename... P> struct MemberResult<R (Body::*)(P...)> {
        using Type = std::remove_cvref_t<R>;
    };
    template <typename R, typename... P> struct MemberResult<R (Body::*)(P...) const> {
        using Type = std::remove_cvref_t<R>;
    };

public:
    // 0, or 3000 after a body could not be made or cloned.
    std::int32_t GetStatus() const { return status_; }
    // The body, or null for an empty handle.
    const Body* GetBody() const { return body_; }

    bool IsEmpty() const { return body_ == nullptr; }
    // Drops the handle's share of the body (deleting a body no other handle
    // holds); the handle is empty afterwards and keeps its status.
    void Release() { CountedBody::Release(body_); }
    // Copy before change: without a body, CreateBody (status 3000 when that
    // fails); with a body that other handles share, a Clone of it in its
    // place (status 3000 and no body when that fails); with a body of its
    // own, nothing.
    void MakeUnique() {
        if (body_ == nullptr) {
            static_cast<Derived*>(this)->CreateBody();
        } else {
            CountedBody::Unshare(body_);
        }
        if (body_ == nullptr) {
            status_ = kStatusOutOfMemory;
        }
    }

protected:
    // Empty, status 0.
    CCountedHandle() = default;
    // Shares the other's body and takes its status.
    CCountedHandle(const CCountedHandle& other) : status_(other.status_), body_(other.body_) {
        CountedBody::AddReference(body_);
    }
    // Shares the other's body (the count is unchanged when both already
    // share it) and takes its status.
    CCountedHandle& operator=(const CCountedHandle& other) {
        if (body_ != other.body_) {
            // Counting the other's body first keeps it alive should releasing
            // the own body drop the last reference to an object that holds it.
            CountedBody::Share(body_, other.body_);
        }
        status_ = other.status_;
        return *this;
    }
    // Releases the body.
    ~CCountedHandle() { Release(); }

    // The body of `handle`, open to changes, or null.
    static Body* BodyOf(const Derived& handle) { return handle.body_; }
    // Releases the own body and holds `body`, whose count the caller has
    // set, or none.
    void TakeBody(Body* body) {
        Release();
        body_ = body;
    }

    // The forwarding used by the handle's operations; Op is an operation of
    // Body.
    template <auto Op> using Answer = typename MemberResult<decltype(Op)>::Type;

    // Query: the body's answer, or `empty`.
    template <auto Op, typename... A>
    Answer<Op> Ask(std::type_identity_t<Answer<Op>> empty, A&&... args) const {
        if (body_ == nullptr) {
            return empty;
        }
        return (body_->*Op)(std::forward<A>(args)...);
    }
    // In place: the body's operation without copy first; nothing without a
    // body.
    template <auto Op, typename... A> void InPlace(A&&... args) const {
        if (body_ != nullptr) {
            (body_->*Op)(std::forward<A>(args)...);
        }
    }
    // Change: MakeUnique, then the body's operation; nothing without a body.
    template <auto Op, typename... A> void Change(A&&... args) {
        MakeUnique();
        InPlace<Op>(std::forward<A>(args)...);
    }
    // Change with an answer: `failed` when there is still no body.
    template <auto Op, typename... A>
    Answer<Op> ChangeOr(std::type_identity_t<Answer<Op>> failed, A&&... args) {
        MakeUnique();
        return Ask<Op>(std::move(failed), std::forward<A>(args)...);
    }

private:
    friend Derived;
    // The binary archive reads a handle's status word and body in place.
    friend class CBinArchive;

    std::int32_t status_ = 0;
    Body* body_ = nullptr;
};
