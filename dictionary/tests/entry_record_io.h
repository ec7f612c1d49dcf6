#pragma once

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/dyn_string.h"
#include "dictionary/entry_record.h"
#include "dictionary/tests/stored_record.h"
#include "model/attr_values.h"
#include "model/entry_handle.h"
#include "model/feature_bits.h"
#include "model/simple_word_ref.h"

// Moving words through entry records as the tables do, for the record
// tests.

// The fields of one entry, every one of them settable.
struct EntryFieldsForTest {
    const char* root = "";
    std::uint8_t partOfSpeech = 0;
    std::uint8_t tag = 0;
    const char* altText = "";
    std::uint8_t auxFlag = 0;
    const char* attrSpecs = "";
    std::uint32_t features = 0;
    const char* formText = "";
    const char* noteText = "";
    char code1 = ' ';
    char code2 = ' ';
    const char* exText = "";
    std::int32_t number2 = 0;
};

inline CEntryHandle MakeTestEntry(const EntryFieldsForTest& fields) {
    CEntryHandle entry(fields.root, fields.partOfSpeech, fields.tag, CAttrValues(),
                       CFeatureBits::CFeatureBitsOf(fields.features), fields.altText,
                       fields.formText, fields.noteText);
    entry.AttrSpecsRef().Parse(fields.attrSpecs);
    entry.SetAuxFlag(fields.auxFlag);
    entry.SetExCode1(fields.code1);
    entry.SetExCode2(fields.code2);
    entry.SetExText(fields.exText);
    entry.SetExNumber2(fields.number2);
    return entry;
}

inline CSimpleWordRef MakeTestWord(std::int32_t language,
                                   std::initializer_list<EntryFieldsForTest> entries) {
    CSimpleWordRef word(CEntryRecord::kWordKind, language, language + 1);
    for (const EntryFieldsForTest& fields : entries) {
        word.AddEntry(MakeTestEntry(fields));
    }
    return word;
}

// Packs `word` through `record`; the bytes, or "" when Pack failed.
inline std::string PackWord(CEntryRecord& record, const CSimpleWordRef& word) {
    record.SetObject(word);
    record.Pack();
    if (record.GetStatus() != 0) {
        return std::string();
    }
    return std::string(reinterpret_cast<const char*>(record.Data()), record.Length());
}

// Hands `bytes` to `record` as a table reads a stored record (a buffer of
// the stored length plus two zero bytes, Clear, SetKey, Unpack) and answers
// the record's word.
inline CSimpleWordRef UnpackBytes(CEntryRecord& record, const std::string& bytes,
                                  const CDynString& key = CDynString()) {
    EXPECT_TRUE(UnpackAsStored(record, bytes, key));
    CSimpleWordRef word;
    record.GetObject(word);
    return word;
}

// Every field the records keep, compared.
inline void ExpectSameEntry(const CEntryRef& actual, const CEntryRef& expected) {
    EXPECT_STREQ(actual.GetRoot().GetStr(), expected.GetRoot().GetStr());
    EXPECT_STREQ(actual.GetSurface().GetStr(), expected.GetSurface().GetStr());
    EXPECT_EQ(actual.GetPartOfSpeech(), expected.GetPartOfSpeech());
    EXPECT_EQ(actual.GetTag(), expected.GetTag());
    EXPECT_STREQ(actual.GetAltText().GetStr(), expected.GetAltText().GetStr());
    EXPECT_EQ(actual.GetAuxFlag(), expected.GetAuxFlag());
    EXPECT_STREQ(actual.GetAttrSpecs().ToString().GetStr(),
                 expected.GetAttrSpecs().ToString().GetStr());
    EXPECT_EQ(actual.GetFeatures().GetMask(), expected.GetFeatures().GetMask());
    EXPECT_TRUE(actual.GetAttributes() == expected.GetAttributes());
    EXPECT_STREQ(actual.GetFormText().GetStr(), expected.GetFormText().GetStr());
    EXPECT_STREQ(actual.GetNoteText().GetStr(), expected.GetNoteText().GetStr());
    EXPECT_EQ(actual.GetExCode1(), expected.GetExCode1());
    EXPECT_EQ(actual.GetExCode2(), expected.GetExCode2());
    EXPECT_STREQ(actual.GetExText().GetStr(), expected.GetExText().GetStr());
    EXPECT_EQ(actual.GetExNumber2(), expected.GetExNumber2());
}
