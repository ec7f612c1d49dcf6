#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "documents/project_sentence.h"
#include "documents/text_range.h"

// One undo step of a project document: the range selected before the
// edit, the text kind of the pane it was made in, copies of the sentences
// that range covered before the edit, and the range of the sentences the
// edit left in their place.
struct CUndoStep {
    CTextRange before;
    int kind = kTextSource;
    std::vector<CProjectSentence> sentences;
    CTextRange after;
};

// The undo steps of a document, the newest first. It keeps the limit's
// newest steps and the one put in last.
class CUndoList {
public:
    static constexpr std::size_t kLimit = 64;

    bool IsEmpty() const { return steps_.empty(); }
    std::size_t GetCount() const { return steps_.size(); }
    // Drops the steps beyond the limit's newest, then puts `step` in front.
    void Push(CUndoStep step);
    // The newest step; null when there is none.
    CUndoStep* Newest() { return steps_.empty() ? nullptr : &steps_.front(); }
    // Takes the newest step off the list; false when there is none.
    bool Pop(CUndoStep& step);
    void Clear() { steps_.clear(); }

private:
    std::deque<CUndoStep> steps_;
};
