/*
 * Walks a dictionary's headwords from a position of its own, so that other look-ups in the same
 * dictionary do not disturb the walk. Each operation passes Start, which checks the cursor and the
 * handle, then lets the dictionary read, and on a false answer goes through Failed to pick up the
 * status.
 */
#include "dictionary/legacy_dictionary_cursor.h"

#include "dictionary/legacy_dictionary.h"
#include "dictionary/table_status.h"

CLegacyDictionaryCursor::CLegacyDictionaryCursor(CLegacyDictionary* dictionary)
    : dictionary_(dictionary) {
    if (dictionary_ == nullptr || dictionary_->entry_file_ == nullptr) {
        SetStatus(kInvalid);
        return;
    }
    position_ = dictionary_->GetPosition();
}

bool CLegacyDictionaryCursor::Start(const CWordRef* word) {
    // An unusable cursor keeps kInvalid.
    if (dictionary_ == nullptr || dictionary_->entry_file_ == nullptr) {
        return false;
    }
    if (word == nullptr) {
        SetStatus(TBL_RECNOTFOUND);
        return false;
    }
    SetStatus(0);
    return true;
}

bool CLegacyDictionaryCursor::Failed(const CWordRef& word) {
    // A dictionary error takes precedence. Without one the handle's status is used, so that
    // reaching either end stays distinct from a failure.
    SetStatus(dictionary_->HasError() ? dictionary_->GetStatus() : word.GetStatus());
    return false;
}

bool CLegacyDictionaryCursor::SeekNearest(CWordRef* word, CDynString key) {
    if (!Start(word)) {
        return false;
    }
    if (!dictionary_->ReadNearest(key, word)) {
        return Failed(*word);
    }
    // The search has moved the entry file, and the cursor copies the place to step from there.
    position_ = dictionary_->GetPosition();
    return true;
}

bool CLegacyDictionaryCursor::Next(CWordRef* word) {
    if (!Start(word)) {
        return false;
    }
    return dictionary_->StepFrom(position_, true, *word) || Failed(*word);
}

bool CLegacyDictionaryCursor::Previous(CWordRef* word) {
    if (!Start(word)) {
        return false;
    }
    return dictionary_->StepFrom(position_, false, *word) || Failed(*word);
}

bool CLegacyDictionaryCursor::Reread(CWordRef* word) {
    if (!Start(word)) {
        return false;
    }
    return dictionary_->ReadAt(position_, *word) || Failed(*word);
}
