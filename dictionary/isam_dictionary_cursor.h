#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "dictionary/dictionary_cursor.h"
#include "model/word_ref.h"

class CIsamDictionary;

// The cursor of a current-format dictionary (CIsamDictionary): it walks the
// entry table in key order through the dictionary's cursor operations, and
// so shares the table's position with the dictionary's look-ups. Failures
// land in the dictionary's status. Seek, NextHeadword and PreviousHeadword
// are those of CDictionaryCursor.
class CIsamDictionaryCursor : public CDictionaryCursor {
public:
    // The cursor's status is 1, and every operation answers false, when
    // `dictionary` is null. The dictionary must outlive the cursor.
    explicit CIsamDictionaryCursor(CIsamDictionary* dictionary);

    // CIsamDictionary::CursorSeek.
    bool SeekNearest(CWordRef* word, CDynString key) override;
    // CIsamDictionary::CursorNext and CursorPrevious.
    bool Next(CWordRef* word) override;
    bool Previous(CWordRef* word) override;
    // `word` emptied (SimpleClear), then CIsamDictionary::ReadCurrent; true.
    bool Reread(CWordRef* word) override;
    // CIsamDictionary::LockCurrent and UnlockCurrent.
    bool Lock(CWordRef* word) override;
    void Unlock() override;
    // 2: the headwords come from a current-format dictionary.
    std::int32_t Origin() override;

private:
    CIsamDictionary* dictionary_;
};
