#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/dyn_string.h"
#include "core/language_table.h"
#include "dictionary/form_index_record.h"
#include "dictionary/legacy_entry_record.h"
#include "dictionary/tests/entry_record_io.h"
#include "model/tagged_text_list.h"

// The records of old dictionary files, for LegacyFileWriter: an entry
// record of an English-Spanish dictionary and a form record, each without
// the zero byte the writer adds.

inline std::string LegacyEntryBytes(std::initializer_list<EntryFieldsForTest> entries) {
    CLegacyEntryRecord record(kLangEnglish, kLangSpanish);
    return PackWord(record, MakeTestWord(kLangEnglish, entries));
}

inline std::string FormRecordBytes(const char* key, std::initializer_list<CTaggedText> forms) {
    CTaggedTextList list;
    for (const CTaggedText& form : forms) {
        list.Append(form);
    }
    CFormIndexRecord record;
    record.SetData(key, list);
    record.Pack();
    EXPECT_EQ(record.GetStatus(), 0) << key;
    if (record.GetStatus() != 0 || record.Length() == 0) {
        return std::string();
    }
    return std::string(reinterpret_cast<const char*>(record.Data()), record.Length() - 1);
}
