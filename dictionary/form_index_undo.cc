#include "dictionary/form_index_undo.h"

bool CFormIndexUndo::Keep(const CDynString& key) {
    if (index_ == nullptr) {
        return true;
    }
    for (const Kept& kept : kept_) {
        if (kept.key == key) {
            return true;
        }
    }
    // The list of exactly the key the change files under: an English
    // possessive must not keep the list of the key without its apostrophe.
    // GetExactForms gives back the key as stored; the list is put back under
    // the key it was asked for, as the change itself files it.
    CDynString stored = key;
    CTaggedTextList forms;
    const bool found = index_->GetExactForms(stored, forms);
    if (index_->GetStatus() != 0) {
        return false;
    }
    kept_.push_back(Kept{key, found, forms});
    return true;
}

void CFormIndexUndo::Restore() {
    if (index_ == nullptr) {
        return;
    }
    for (auto kept = kept_.rbegin(); kept != kept_.rend(); ++kept) {
        // Taking out every item the key holds now deletes its record; the
        // kept items then go into an empty list, in their order.
        CDynString stored = kept->key;
        CTaggedTextList current;
        if (index_->GetExactForms(stored, current)) {
            index_->RemoveForms(kept->key, current);
        }
        if (kept->found) {
            index_->MergeForms(kept->key, kept->forms);
        }
        index_->SetStatus(0);
    }
    kept_.clear();
}
