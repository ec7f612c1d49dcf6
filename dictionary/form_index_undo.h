#pragma once

#include <vector>

#include "core/dyn_string.h"
#include "dictionary/form_index_table.h"
#include "model/tagged_text_list.h"

// Keeps the lists a form index holds under some keys before they are
// changed, so that a change that fails half-way can put them back.
class CFormIndexUndo {
public:
    // `index` may be null: then nothing is kept and Restore does nothing.
    // The index must outlive this object.
    explicit CFormIndexUndo(CFormIndexTable* index) : index_(index) {}
    CFormIndexUndo(const CFormIndexUndo&) = delete;
    CFormIndexUndo& operator=(const CFormIndexUndo&) = delete;

    // Keeps the list filed under `key` now (or that there is none), unless
    // it is kept already. False when it could not be read; the index's
    // status then tells why.
    bool Keep(const CDynString& key);
    // Files every kept list under its key again, in place of what the key
    // holds now (a key that held none loses its list), the key kept last
    // first. Best effort: the index's status is left 0.
    void Restore();

private:
    struct Kept {
        CDynString key;
        bool found;
        CTaggedTextList forms;
    };

    CFormIndexTable* index_;
    std::vector<Kept> kept_;
};
