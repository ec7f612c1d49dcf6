/*
 * Builds the coded string table of one language and answers look-ups in it. The handle's
 * constructor makes a body, lets the table file fill it, and then passes it to the counted handle.
 * The look-ups walk the body's records in file order up to its record count and do not change
 * them.
 */
#include "morphology/inflection/coded_string_table.h"

#include "core/heap_seam.h"
#include "morphology/inflection/table_file.h"

void* CCodedStringTableBody::operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return HeapAllocate(bytes);
}

void CCodedStringTableBody::operator delete(void* memory) noexcept {
    HeapFree(memory);
}

void CCodedStringTableBody::operator delete(void* memory, const std::nothrow_t&) noexcept {
    HeapFree(memory);
}

bool CCodedStringTableBody::Allocate(std::uint32_t count) {
    Empty();
    if (count == 0) {
        return true;
    }
    // Writing a cleared record at the last index grows the array in one step: a count of 5 writes
    // index 4. A count of 0 has returned above, since count - 1 would wrap round.
    if (!records_.SetAtGrow(count - 1, CCodedStringRecord{})) {
        Empty();
        return false;
    }
    return true;
}

void CCodedStringTableBody::Empty() {
    // The counts must go with the records, because the look-ups take their loop limit from the
    // record count.
    record_count_ = 0;
    byte_size_ = 0;
    records_.RemoveAll();
}

CCodedStringTable::CCodedStringTable(CTableFile* tableFile, std::int32_t language) {
    auto* body = new (std::nothrow) CCodedStringTableBody(language);
    if (body == nullptr) {
        status_ = kStatusOutOfMemory;
        return;
    }
    if (tableFile != nullptr) {
        tableFile->LoadCodedStrings(*body, language);
    }
    status_ = body->GetStatus();
    body->SetStatus(0);
    TakeBody(body);
}

CDynString CCodedStringTable::Find(std::uint8_t partOfSpeech, std::uint8_t classCode) const {
    if (body_ == nullptr) {
        return CDynString();
    }
    const CDynArray<CCodedStringRecord>& records = body_->GetRecords();
    const auto count = static_cast<std::uint32_t>(body_->GetRecordCount());
    for (std::uint32_t i = 0; i < count; ++i) {
        const CCodedStringRecord& record = records.GetAt(i);
        // The whole class code is compared, so a record with code 300 never equals an argument
        // here, while FindMatches would report it as 44.
        if (record.part_of_speech == partOfSpeech && record.class_code == classCode) {
            return record.text;
        }
    }
    return CDynString();
}

std::int32_t CCodedStringTable::FindMatches(const CDynString& word, std::uint8_t partOfSpeech,
                                            const CFeatureBits& features,
                                            CWordAnalyzerResults& results) const {
    if (body_ == nullptr) {
        return 0;
    }
    const CDynArray<CCodedStringRecord>& records = body_->GetRecords();
    const auto count = static_cast<std::uint32_t>(body_->GetRecordCount());
    for (std::uint32_t i = 0; i < count; ++i) {
        const CCodedStringRecord& record = records.GetAt(i);
        if (record.Matches(word, partOfSpeech, features)) {
            results.Append(CStringCode(record.text, static_cast<std::uint8_t>(record.class_code)));
        }
    }
    return static_cast<std::int32_t>(results.GetCount());
}
