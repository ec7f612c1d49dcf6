#pragma once

#include <vector>

#include "workbench/shell/layout_metrics.h"

// The Tab order of a document window's panels: FocusNext and FocusPrev
// move the focus to the next or previous visible member, round the ring.
class FocusRing {
public:
    explicit FocusRing(LayoutMetrics& metrics = WindowMetrics()) : metrics_(metrics) {}

    void Add(svl::Window* window) { windows_.push_back(window); }
    // From the focused member (the first when none has the focus) to the
    // next visible one; with none visible, back to where it started.
    void FocusNext();
    void FocusPrev();
    // When the focused member is hidden, the focus moves on as FocusNext
    // moves it.
    void EnsureVisibleFocus();

private:
    int Focused() const;
    void Step(int start, int direction);

    LayoutMetrics& metrics_;
    std::vector<svl::Window*> windows_;
};
