#pragma once

// Reference counting shared by the copy-on-write handles of the object model.
// A body keeps its count in a member `refs_` and names CountedBody a friend;
// the handles count and release their bodies only through these functions.
//
// Optimised builds of GCC 12 warn that a body may be used after Release
// deleted it wherever these functions are inlined into code that holds two
// handles (an assignment between handles, a swap, a handle passed by value
// and stored): the compiler cannot see that the other handle's own counted
// reference keeps the body's count above 0 when the first lets go of it,
// so that Release never deletes a body some handle still holds. The
// warnings are false alarms, silenced here; the address sanitizer runs the
// same paths in the tests.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
struct CountedBody {
    template <typename Body> static void AddReference(Body* body) {
        if (body != nullptr) {
            ++body->refs_;
        }
    }

    // Drops one reference, freeing the body with the last; `body` is null
    // afterwards.
    template <typename Body> static void Release(Body*& body) {
        if (body != nullptr && --body->refs_ == 0) {
            delete body;
        }
        body = nullptr;
    }

    // Makes `mine` share `theirs`. Theirs is counted first, so that releasing
    // mine cannot free theirs should it be held only through mine.
    template <typename Body> static void Share(Body*& mine, Body* theirs) {
        AddReference(theirs);
        Release(mine);
        mine = theirs;
    }

    // Gives the holder of `body`, when other holders share it, a Clone of its
    // own in its place, dropping one reference to the shared body; `body` is
    // null afterwards when no clone could be made. Nothing for a null body
    // or one held only here.
    template <typename Body> static void Unshare(Body*& body) {
        if (body == nullptr || body->refs_ == 1) {
            return;
        }
        Body* clone = body->Clone();
        --body->refs_;
        body = clone;
    }
};
#pragma GCC diagnostic pop
