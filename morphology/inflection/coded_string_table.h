#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "model/counted_body.h"
#include "model/counted_handle.h"
#include "model/feature_bits.h"
#include "morphology/inflection/coded_string_record.h"
#include "morphology/inflection/word_analyzer_results.h"

class CTableFile;

// The records of one language's coded string table, in file order, shared
// by the CCodedStringTable handles that hold it. The table file fills it
// (CTableFile::LoadCodedStrings); afterwards it never changes.
//
// Bodies come from the general heap (core/heap_seam.h) and are made only
// with new (std::nothrow), which answers null when the heap refuses.
class CCodedStringTableBody {
public:
    static void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept;
    static void operator delete(void* memory) noexcept;
    static void operator delete(void* memory, const std::nothrow_t&) noexcept;

    // No records, status 0, one holder.
    explicit CCodedStringTableBody(std::int32_t language) : language_(language) {}
    CCodedStringTableBody(const CCodedStringTableBody&) = delete;
    CCodedStringTableBody& operator=(const CCodedStringTableBody&) = delete;

    std::int32_t GetStatus() const { return status_; }
    void SetStatus(std::int32_t status) { status_ = status; }
    std::int32_t GetLanguage() const { return language_; }
    // The record count and byte size of the file's header; 0 for a body
    // that nothing filled.
    std::int32_t GetRecordCount() const { return record_count_; }
    std::int32_t GetByteSize() const { return byte_size_; }
    // The records that look-ups walk: the first GetRecordCount() of them.
    const CDynArray<CCodedStringRecord>& GetRecords() const { return records_; }

    // For the reader: makes room for `count` cleared records (part of
    // speech 0, class code 0, empty texts); false when the memory cannot be
    // had, which leaves the body empty.
    bool Allocate(std::uint32_t count);
    // Stores record `index`. REQUIRES: index below the count of Allocate.
    void SetRecord(std::uint32_t index, const CCodedStringRecord& record) {
        records_.SetAtGrow(index, record);
    }
    // Sets the header's record count and byte size. REQUIRES: 0 <=
    // recordCount <= the count of Allocate.
    void SetCounts(std::int16_t recordCount, std::int16_t byteSize) {
        record_count_ = recordCount;
        byte_size_ = byteSize;
    }
    // No records and counts of 0.
    void Empty();

private:
    friend struct CountedBody;

    std::int32_t status_ = 0;
    std::int32_t refs_ = 1;
    std::int16_t record_count_ = 0;
    std::int16_t byte_size_ = 0;
    std::int32_t language_;
    CDynArray<CCodedStringRecord> records_;
};

// A handle to a language's coded string table: the classes that the
// editors offer for a word, each named by a text (file layout in
// morphology/inflection/coded_string_format.h, conditions in
// morphology/inflection/coded_string_record.h). Copies share the body.
class CCodedStringTable : public CCountedHandle<CCodedStringTable, CCodedStringTableBody> {
public:
    // An empty handle: status 0, no body; every look-up answers the empty
    // text or 0.
    CCodedStringTable() = default;
    // A new body for `language`, filled from the language's "<Stem>.MOD" by
    // `tableFile` when one is given. A failed read leaves the body empty
    // (the table file keeps the reason in its error field); a non-zero
    // status of the body moves to the handle. Status 3000 and no body when
    // the body cannot be allocated.
    CCodedStringTable(CTableFile* tableFile, std::int32_t language);
    CCodedStringTable(const CCodedStringTable& other) = default;
    CCodedStringTable& operator=(const CCodedStringTable& other) = default;

    // The text of the first record with this part-of-speech code and class
    // code (a class code above 255 never equals one); empty when there is
    // none.
    CDynString Find(std::uint8_t partOfSpeech, std::uint8_t classCode) const;
    // Appends {text, low 8 bits of the class code} of every record that
    // matches the word (CCodedStringRecord::Matches), in file order, to
    // `results`; returns the number of items `results` holds afterwards,
    // earlier ones included. 0, appending nothing, without a body.
    std::int32_t FindMatches(const CDynString& word, std::uint8_t partOfSpeech,
                             const CFeatureBits& features, CWordAnalyzerResults& results) const;
};
