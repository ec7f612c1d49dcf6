/*
 * Gives the shared base behaviour of a cursor: an exact seek built on the virtual SeekNearest,
 * headword steps that go through Next and Previous, and locking that holds nothing.
 */
#include "dictionary/dictionary_cursor.h"

#include "dictionary/table_status.h"

bool CDictionaryCursor::Seek(CWordRef* word, CDynString key) {
    if (word == nullptr) {
        status_ = TBL_RECNOTFOUND;
        return false;
    }
    // A false SeekNearest is passed on with the status it left.
    if (!SeekNearest(word, key)) {
        return false;
    }
    if (word->GetRootKey() == key) {
        return true;
    }
    // A neighbour of the key is no answer to an exact seek.
    word->ClearEntries();
    return false;
}

bool CDictionaryCursor::NextHeadword(CWordRef* word) {
    return Next(word);
}

bool CDictionaryCursor::PreviousHeadword(CWordRef* word) {
    return Previous(word);
}

bool CDictionaryCursor::Lock(CWordRef*) {
    return true;
}

void CDictionaryCursor::Unlock() {}

std::int32_t CDictionaryCursor::Origin() {
    return 0;
}
