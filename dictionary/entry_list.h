#pragma once

#include <cstdint>

#include "dictionary/entry_forms.h"

class CBinArchive;

// A list of editable entries (CEntryForms) with the languages of the
// dictionary they came from: what the dictionaries, the engine's dictionary
// methods and the dictionary editor pass between them. The dictionaries
// store the Windows language identifiers of their source and target
// languages in the two language values.
//
// Copies share the records (each record copies its body before a change).
// When the array cannot grow it keeps the records it holds and stores 3000
// in its own status (GetEntryFormsList()->GetStatus()).
class CEntryList {
public:
    // Status 0, both language values 0, no records.
    CEntryList() = default;
    // Status 0, no records.
    CEntryList(std::int32_t firstLanguage, std::int32_t secondLanguage)
        : first_language_(firstLanguage), second_language_(secondLanguage) {}
    // Copy the status, both language values and the records.
    CEntryList(const CEntryList& other) = default;
    CEntryList& operator=(const CEntryList& other) = default;

    std::int32_t GetStatus() const { return status_; }
    void SetStatus(std::int32_t status) { status_ = status; }
    std::int32_t GetFirstLanguage() const { return first_language_; }
    std::int32_t GetSecondLanguage() const { return second_language_; }

    // The records, for walking by index and appending (Add).
    CEntryDataArray* GetEntryFormsList() { return &records_; }
    const CEntryDataArray* GetEntryFormsList() const { return &records_; }

    // The archive form (model/bin_archive.h): the status and both language
    // values in 4 bytes each, then the records: their count, the array's
    // status word and each record (CEntryForms::Save). A count larger than
    // the stream can hold fails the archive before anything is allocated.
    // A read that fails leaves the list empty, with status and languages 0.
    void Load(CBinArchive& archive);
    void Save(CBinArchive& archive) const;

private:
    std::int32_t status_ = 0;
    std::int32_t first_language_ = 0;
    std::int32_t second_language_ = 0;
    CEntryDataArray records_;
};
