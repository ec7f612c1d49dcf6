#pragma once

#include <cstdint>

#include "core/heap_seam.h"
#include "core/shared_body.h"

// Every body is fit for changes.
struct AnyBody {
    template <typename Body> bool operator()(const Body&) const { return true; }
};

// For a change of a copy-on-write handle: gives `body` a body of its own
// (SharedBody::MakeUnique) and answers it. When that fails, or `fit` finds
// the body unfit for changes (a copy that could not take everything over),
// the handle's `status` becomes 3000 and the body goes, so that the handle
// is left as a failed creation leaves it; the answer is then null.
template <typename Body, typename Fit = AnyBody>
Body* OwnBody(SharedBody<Body>& body, std::int32_t& status, Fit fit = {}) {
    if (body.MakeUnique() && fit(*body.Get())) {
        return body.Get();
    }
    status = kStatusOutOfMemory;
    body.Release();
    return nullptr;
}
