#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "dictionary/entry_record.h"

// The record object of a dictionary's journal: an entry record (the
// current format of CEntryRecord, whose key area it fills) filed under a
// key of its own, the journal key, instead of the root key of the word it
// carries. SetKey stores that key and GetKey answers it; the word is not
// consulted.
class CJournalRecord : public CEntryRecord {
public:
    // The word a new CSimpleWord of kind 1 with the two language codes, as
    // CEntryRecord makes it; the key empty.
    CJournalRecord(std::int32_t language, std::int32_t secondLanguage);

    // The key last given to SetKey.
    CDynString GetKey() override;
};
