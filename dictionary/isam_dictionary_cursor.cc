/*
 * Passes steps, reads and locks on to a dictionary it does not own and keeps no position itself,
 * so a look-up made on that dictionary between two calls can change where the next step starts.
 */
#include "dictionary/isam_dictionary_cursor.h"

#include "dictionary/isam_dictionary.h"

namespace {

constexpr std::int32_t kNoDictionary = 1;
constexpr std::int32_t kCurrentFormatOrigin = 2;

} // namespace

CIsamDictionaryCursor::CIsamDictionaryCursor(CIsamDictionary* dictionary)
    : dictionary_(dictionary) {
    if (dictionary_ == nullptr) {
        SetStatus(kNoDictionary);
    }
}

bool CIsamDictionaryCursor::SeekNearest(CWordRef* word, CDynString key) {
    return dictionary_ != nullptr && dictionary_->CursorSeek(key, word);
}

bool CIsamDictionaryCursor::Next(CWordRef* word) {
    return dictionary_ != nullptr && dictionary_->CursorNext(word);
}

bool CIsamDictionaryCursor::Previous(CWordRef* word) {
    return dictionary_ != nullptr && dictionary_->CursorPrevious(word);
}

bool CIsamDictionaryCursor::Reread(CWordRef* word) {
    if (dictionary_ == nullptr) {
        return false;
    }
    if (word != nullptr) {
        word->SimpleClear();
    }
    // The result is dropped: true means only that there is a dictionary, and a failed read shows
    // in the dictionary's status.
    dictionary_->ReadCurrent(word);
    return true;
}

bool CIsamDictionaryCursor::Lock(CWordRef* word) {
    return dictionary_ != nullptr && dictionary_->LockCurrent(word);
}

void CIsamDictionaryCursor::Unlock() {
    if (dictionary_ != nullptr) {
        dictionary_->UnlockCurrent();
    }
}

std::int32_t CIsamDictionaryCursor::Origin() {
    // Needs no dictionary, so it answers 2 even when the pointer is null.
    return kCurrentFormatOrigin;
}
