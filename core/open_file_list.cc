#include "core/open_file_list.h"

namespace {

// The head lives as long as the process, so no allocation can fail at
// start-up; it counts as made once InitFileAreas asks for it.
struct OpenFileListState {
    CListNode head;
    bool created = false;
};

OpenFileListState& State() {
    static OpenFileListState state;
    return state;
}

} // namespace

CListNode* OpenFileList() {
    OpenFileListState& state = State();
    return state.created ? &state.head : nullptr;
}

void CreateOpenFileList() {
    State().created = true;
}

void RegisterOpenFile(CFileObject* file) {
    CListNode::InsertAfter(OpenFileList(), file);
}

void FreeFileHandle() {
    CListNode* head = OpenFileList();
    if (head == nullptr) {
        return;
    }
    for (CListNode* node = CListNode::GetLast(head); node != head; node = node->GetPrevious()) {
        // Every node behind the head is a registered file.
        auto* file = static_cast<CFileObject*>(node);
        if (!file->IsClosed() && file->CanClose()) {
            file->Close();
            file->Unlink();
            CListNode::InsertAfter(head, file);
            return;
        }
    }
}
