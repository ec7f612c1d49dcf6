#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "platform/ui/geometry.h"
#include "workbench/shell/layout_constraint.h"
#include "workbench/shell/layout_metrics.h"

// Places and sizes the controls of a window (its owner) by constraints on
// their edges, against the owner's output size. The usual sequence: size
// the controls (ControlSizer), Add one constraint per control,
// ResolveLinks, Arrange, ComputeMinSize, set the owner's output size to
// GetExtent, Arrange again; a resizable window calls EnsureMinOutputSize
// and Arrange when resized.
class LayoutManager {
public:
    // What IndexOf answers for a window that was never added.
    static constexpr int kNotFound = -1;
    // Reference indexes are one byte.
    static constexpr int kMaxConstraints = 255;

    // Room for `expected` constraints; Failed when it cannot be had.
    LayoutManager(svl::Window* owner, std::uint8_t expected,
                  LayoutMetrics& metrics = WindowMetrics());
    ~LayoutManager();
    LayoutManager(const LayoutManager&) = delete;
    LayoutManager& operator=(const LayoutManager&) = delete;

    bool Failed() const { return failed_; }
    // Empty again, with the same room and no minimum size.
    void Clear();
    // Copies the constraint to the end, growing the room by 10 when it is
    // full. False, the manager unchanged, when it failed, holds
    // kMaxConstraints already, or the larger room cannot be had.
    bool Add(const LayoutConstraint& constraint);
    int GetCount() const { return count_; }
    // How many constraints fit before the room grows.
    int GetRoom() const { return capacity_ - 1; }
    const LayoutConstraint& GetConstraint(int index) const { return constraints_[index]; }

    // The index of `window`'s constraint. A window never added is an error
    // of the caller: it fails an assertion in debug builds and answers
    // kNotFound otherwise (an edge referring to it never resolves).
    int IndexOf(const svl::Window* window) const;
    // Stores each reference window's index; after the last Add.
    void ResolveLinks();

    // Solves every edge against the owner's output size (never below the
    // minimum size) and moves and sizes the controls; when an edge cannot
    // be solved, nothing moves.
    void Arrange();
    void ShowAll();
    void HideAll();

    // The minimum size from the solved rectangles: the widest row and the
    // tallest column of controls; nothing unless every edge is solved.
    void ComputeMinSize();
    svl::Size GetMinSize() const { return minimum_; }
    // Raises the owner's output size to the minimum where it is smaller.
    void EnsureMinOutputSize();
    // 6 pixels beyond the right-most and bottom-most solved edges.
    svl::Size GetExtent() const;
    // A window opens at least at `designed`, the size its resource gives
    // it: where the extent falls short, each of `wider` grows by the width
    // missing and each of `taller` by the height, and the controls are
    // arranged again, so that the room goes to them rather than to an
    // empty margin. The owner's opening size: the extent, no smaller than
    // `designed`.
    svl::Size GrowTo(const svl::Size& designed, std::initializer_list<svl::Window*> wider,
                     std::initializer_list<svl::Window*> taller);

private:
    bool Allocate(int capacity);
    bool AllSolved() const;
    std::int32_t NeedOf(const LayoutConstraint& constraint, bool horizontal) const;
    std::int32_t Best(bool horizontal);
    void SolveFixedEdges(const svl::Size& old_size);
    bool SolveRound();

    LayoutMetrics& metrics_;
    svl::Window* owner_;
    bool failed_ = false;
    svl::Size minimum_;
    int capacity_ = 0;
    int count_ = 0;
    std::unique_ptr<LayoutConstraint[]> constraints_;
    svl::Size current_;
};
