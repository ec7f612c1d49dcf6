/*
 * Hands back key_ as stored, deriving nothing from the word.
 */
#include "dictionary/journal_record.h"

CJournalRecord::CJournalRecord(std::int32_t language, std::int32_t secondLanguage)
    : CEntryRecord(language, secondLanguage) {}

CDynString CJournalRecord::GetKey() {
    return key_;
}
