#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// What one step of a node path does; how a step is followed is up to the
// parse-tree nodes.
enum NodePathOp : std::int32_t {
    // The child with the step's child index.
    kPathChild = 1,
    // The first child of the step's node type.
    kPathChildOfType = 2,
    // The parent.
    kPathParent = 3,
    // The parent, unless it is a root.
    kPathParentNotRoot = 4,
    // A child of the step's node type, searched through primary referents.
    kPathPrimaryChildOfType = 5,
};

// A path of at most kMaxPathSteps steps from one parse node to another.
//
// A copy-on-write handle: copies share one body, and every change first
// gives the handle a body of its own. A handle without a body is the empty
// path. When a body cannot be made or copied, the status becomes 3000, the
// handle is left without a body and the change is skipped.
class CNodePathRef {
public:
    static constexpr std::uint32_t kMaxPathSteps = 12;

    CNodePathRef() = default;
    // Shares the other's body and takes its status.
    CNodePathRef(const CNodePathRef& other);
    // Nothing when both share one body; otherwise releases this body, shares
    // the other's and takes its status.
    CNodePathRef& operator=(const CNodePathRef& other);
    ~CNodePathRef();

    // 0, or 3000 after a body could not be made or copied.
    std::int32_t GetStatus() const { return status_; }
    // True when the handle has no body.
    bool IsNull() const { return body_ == nullptr; }

    // True when both share one body or both have none; false when only one
    // has a body; otherwise true when the steps are the same, one by one.
    bool Equals(const CNodePathRef& other) const;

    // 0 for a path without a body.
    std::uint32_t GetStepCount() const;
    // The fields of step `step`; 0 for a step at or beyond the count.
    std::int32_t GetStepOp(std::uint32_t step) const;
    std::uint8_t GetStepType(std::uint32_t step) const;
    std::uint8_t GetStepIndex(std::uint32_t step) const;

    // Gives the handle a body of its own: a new one without steps when it
    // had none, a copy when it shared one. False when memory ran out.
    bool MakeUnique();

    // Appends a step. A path that holds kMaxPathSteps steps stays unchanged.
    void AddStep(std::int32_t op, std::uint8_t nodeType, std::uint8_t childIndex);
    // Puts a step in front of the others. A path that holds kMaxPathSteps
    // steps stays unchanged.
    void PrependStep(std::int32_t op, std::uint8_t nodeType, std::uint8_t childIndex);
    // Appends the other path's steps in order, as AddStep does, so steps
    // beyond the maximum are dropped. The other path may be this one.
    void Append(const CNodePathRef& other);

    // "CurNode" followed by one part per step: ".<index>" for kPathChild,
    // ".Child(<type>)" for kPathChildOfType, ".Parent" for kPathParent,
    // ".Parent(<type>)" for kPathParentNotRoot, nothing for any other
    // operation; numbers in decimal. The empty text for a path without
    // steps.
    CDynString ToText() const;

private:
    friend class CBinArchive;

    struct Body;

    void Release();

    std::int32_t status_ = 0;
    Body* body_ = nullptr;
};
