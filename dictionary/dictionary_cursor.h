#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/word_ref.h"

// A position in a dictionary from which its headwords are walked in key
// order; made by CDictionary::CreateCursor. Each step fills a word handle
// with the entries of the headword it reaches. Reaching either end, or
// finding nothing, answers false without an error; other failures answer
// false and leave a code in the status (not 0 as well when the cursor
// cannot be used at all). Keys are in the dictionary key form
// (dictionary/entry_key.h).
class CDictionaryCursor {
public:
    CDictionaryCursor(const CDictionaryCursor&) = delete;
    CDictionaryCursor& operator=(const CDictionaryCursor&) = delete;
    virtual ~CDictionaryCursor() = default;

    // Stands on the headword the dictionary's ReadNearest chooses for `key`
    // (the key itself when present) and fills `word` with its entries;
    // false for an empty dictionary.
    virtual bool SeekNearest(CWordRef* word, CDynString key) = 0;
    // One headword on, or back, and `word` filled; false at either end.
    virtual bool Next(CWordRef* word) = 0;
    virtual bool Previous(CWordRef* word) = 0;
    // Fills `word` again from the headword at the cursor.
    virtual bool Reread(CWordRef* word) = 0;
    // SeekNearest, true only when the headword reached has exactly `key`
    // as its root key; otherwise `word`'s entries are cleared and the
    // answer is false. A null `word`: status 3 (TBL_RECNOTFOUND), false.
    virtual bool Seek(CWordRef* word, CDynString key);
    // The next or previous distinct headword; Next and Previous here.
    virtual bool NextHeadword(CWordRef* word);
    virtual bool PreviousHeadword(CWordRef* word);
    // Reads the headword at the cursor again and locks its record for a
    // change; true here.
    virtual bool Lock(CWordRef* word);
    // Frees the lock of Lock; nothing here.
    virtual void Unlock();
    // Which source the headword at the cursor came from; 0 here.
    virtual std::int32_t Origin();

    std::int32_t GetStatus() const { return status_; }
    void SetStatus(std::int32_t status) { status_ = status; }

protected:
    // Status 0.
    CDictionaryCursor() = default;

private:
    std::int32_t status_ = 0;
};
