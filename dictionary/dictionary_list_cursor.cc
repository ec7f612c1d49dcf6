/*
 * Answers false to every step; only Reread touches the word, clearing its entries when it is given
 * one.
 */
#include "dictionary/dictionary_list_cursor.h"

bool CDictionaryListCursor::SeekNearest(CWordRef*, CDynString) {
    return false;
}

bool CDictionaryListCursor::Next(CWordRef*) {
    return false;
}

bool CDictionaryListCursor::Previous(CWordRef*) {
    return false;
}

bool CDictionaryListCursor::Reread(CWordRef* word) {
    if (word != nullptr) {
        word->ClearEntries();
    }
    return false;
}
