// The undo steps of a project document.

#include <utility>

#include "core/block_pool.h"
#include "documents/project_document.h"

// Copies the sentences `range` covers, so it has to run before the edit changes them. One failed
// copy, or an error already set, clears the whole undo list, and the caller has to give up the
// edit.
bool CProjectDocument::PushUndo(int kind, const CTextRange& range) {
    SetModified();
    CTextRange covered = range;
    covered.Normalize();
    CUndoStep step;
    step.before = covered;
    step.kind = kind;
    bool made = !HasError();
    for (std::int32_t i = covered.start.sentence; made && i <= covered.end.sentence; ++i) {
        // Copies made from the emergency pool would leave nothing for the
        // edit itself.
        made = !StringMemoryLow() && Seek(i);
        if (made) {
            step.sentences.push_back(*Current());
        } else {
            SetErrorOnce(kDocumentNoSentence);
        }
    }
    if (!made) {
        ClearUndo();
        return false;
    }
    undo_.Push(std::move(step));
    return true;
}

// Undo removes the sentences of this range, so it must cover what the edit left behind, not what
// it started from.
void CProjectDocument::UpdateUndoRange(const CTextRange& range) {
    if (CUndoStep* step = undo_.Newest(); step != nullptr) {
        step->after = range;
    }
}

void CProjectDocument::UpdateUndoStartRange(const CTextRange& range) {
    if (CUndoStep* step = undo_.Newest(); step != nullptr) {
        step->before = range;
    }
}

bool CProjectDocument::Undo(int& kind, CTextRange& range) {
    CUndoStep step;
    if (!undo_.Pop(step)) {
        return false;
    }
    // The counts may differ: if `after` spans sentences 4 to 5 and one copy was kept, two
    // sentences go and one comes back at 4. The range is checked before anything is removed.
    CTextRange after = step.after;
    after.Normalize();
    const std::int32_t first = after.start.sentence;
    if (first < 0 || after.end.sentence >= GetCount() || !Seek(first)) {
        return false;
    }
    // The edit's sentences go, and the copies come back at their index; a
    // removed last sentence is appended again.
    for (std::int32_t i = first; i <= after.end.sentence; ++i) {
        // The index stays at `first` because each removal moves the following sentences up by one.
        if (!RemoveSentence(first)) {
            return false;
        }
    }
    for (std::size_t k = 0; k < step.sentences.size(); ++k) {
        const std::int32_t index = first + static_cast<std::int32_t>(k);
        const bool put = index >= GetCount() ? Append(step.sentences[k])
                                             : Seek(index) && InsertAtCurrent(step.sentences[k]);
        if (!put) {
            SetErrorOnce(kDocumentNoSentence);
            return false;
        }
    }
    SetModified();
    // The caller's `kind` and `range` are written only once every copy is back in place.
    kind = step.kind;
    range = step.before;
    return true;
}
