#pragma once

// Reference counting shared by the copy-on-write handles of the object model.
// A body keeps its count in a member `refs_` and names CountedBody a friend;
// the handles count and release their bodies only through these functions.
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
