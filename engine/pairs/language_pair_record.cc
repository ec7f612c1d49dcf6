/*
 * Empties language-pair records and finds the one that serves a direction, whichever way round it
 * holds the two languages.
 */
#include "engine/pairs/language_pair_record.h"

#include "dictionary/dictionary_list.h"

// Leaves the languages, selections, option sets and file state as they are, so FindPairRecord
// still finds a cleared record. Copies keep pointers to the deleted objects.
void CLanguagePairRecord::Clear() {
    analyzer_a.Release();
    analyzer_b.Release();
    delete translator_ab;
    delete translator_ba;
    translator_ab = nullptr;
    translator_ba = nullptr;
    delete dictionaries_ab;
    delete dictionaries_ba;
    dictionaries_ab = nullptr;
    dictionaries_ba = nullptr;
    flag_ab = 0;
    flag_ba = 0;
}

void CPairRecordArray::ClearRecords() {
    for (std::uint32_t i = 0; i < GetCount(); ++i) {
        CellAt(i).Clear();
    }
}

const CLanguagePairRecord* FindPairRecord(const CDynArray<CLanguagePairRecord>& records,
                                          std::int32_t source, std::int32_t target, bool& forward) {
    for (std::uint32_t i = 0; i < records.GetCount(); ++i) {
        const CLanguagePairRecord& record = records.GetAt(i);
        if (record.language_a == source && record.language_b == target) {
            forward = true;
            return &record;
        }
        if (record.language_a == target && record.language_b == source) {
            forward = false;
            return &record;
        }
    }
    // `forward` is left untouched here, so test the pointer before reading it.
    return nullptr;
}
