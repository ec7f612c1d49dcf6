/*
 * Keeps undo steps in a deque with the newest in front, so trimming the back drops the oldest.
 */
#include "documents/undo_list.h"

#include <utility>

void CUndoList::Push(CUndoStep step) {
    // The list can hold 65 steps: at 64 nothing is dropped before the push, at 65 the oldest goes
    // first.
    if (steps_.size() > kLimit) {
        steps_.resize(kLimit);
    }
    steps_.push_front(std::move(step));
}

bool CUndoList::Pop(CUndoStep& step) {
    if (steps_.empty()) {
        return false;
    }
    step = std::move(steps_.front());
    steps_.pop_front();
    return true;
}
