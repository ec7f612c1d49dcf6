#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "dictionary/dictionary_cursor.h"
#include "dictionary/legacy_dictionary_file.h"
#include "model/word_ref.h"

class CLegacyDictionary;

// Walks the headwords of an old-format dictionary (CLegacyDictionary) in
// key order, holding its own position in the entry file; a run of equal
// keys is one headword, standing at its first key. The dictionary must
// outlive the cursor.
//
// Status: a failed step takes the dictionary's status when it has an error,
// else the word handle's (0 at either end); a null handle gives
// TBL_RECNOTFOUND. A cursor made without a dictionary, or over one whose
// entry file could not be allocated, is unusable: status kInvalid, and every
// operation answers false.
class CLegacyDictionaryCursor : public CDictionaryCursor {
public:
    static constexpr std::int32_t kInvalid = 1;

    // Stands where the dictionary's entry file stands.
    explicit CLegacyDictionaryCursor(CLegacyDictionary* dictionary);

    // The dictionary's ReadNearest; on success the cursor stands there.
    bool SeekNearest(CWordRef* word, CDynString key) override;
    // The next or previous headword from the cursor's; false, standing
    // still, at either end.
    bool Next(CWordRef* word) override;
    bool Previous(CWordRef* word) override;
    // The headword at the cursor again.
    bool Reread(CWordRef* word) override;

private:
    // Status 0 and true, or the failure's status and false; a null `word`
    // or an unusable cursor answer false at once.
    bool Start(const CWordRef* word);
    bool Failed(const CWordRef& word);

    CLegacyDictionaryFile::Position position_;
    CLegacyDictionary* dictionary_;
};
