#pragma once

#include "core/dyn_string.h"
#include "dictionary/dictionary_cursor.h"
#include "model/word_ref.h"

// The cursor of a CDictionaryList. A list cannot be walked: its headwords
// are browsed through the list's NextHeadword and PreviousHeadword instead,
// so every step answers false.
class CDictionaryListCursor : public CDictionaryCursor {
public:
    CDictionaryListCursor() = default;

    // False.
    bool SeekNearest(CWordRef* word, CDynString key) override;
    bool Next(CWordRef* word) override;
    bool Previous(CWordRef* word) override;
    // Clears `word`'s entries; false.
    bool Reread(CWordRef* word) override;
};
