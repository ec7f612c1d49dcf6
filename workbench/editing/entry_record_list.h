#pragma once

#include <cstdint>
#include <vector>

#include "core/dyn_string.h"
#include "dictionary/entry_list.h"

// One dictionary's entries for a word: the dictionary's index in the pair,
// the word's senses there (CEntryList), the word the record was read under
// (which the lock and its release name even when a refreshed read answered
// no sense) and the senses as the dictionary last gave or took them, which
// tell the edited senses from the others.
struct EntryRecord {
    std::int32_t dictionary = 0;
    CEntryList entries;
    CDynString word;
    CEntryDataArray read;
};

// The records the entry editor works on, one per dictionary holding the
// word. When memory for a new record cannot be had the list stores 3000 in
// its error word (and in the external error cell, if one is set), empties
// itself and the add fails.
class EntryRecordList {
public:
    static constexpr std::int32_t kOutOfMemory = 3000;

    std::int32_t GetError() const { return error_; }
    // A cell that receives the same 3000; null for none.
    void SetErrorCell(std::int32_t* cell) { error_cell_ = cell; }

    std::uint32_t GetCount() const { return static_cast<std::uint32_t>(records_.size()); }
    // The record at `index`; out of range, a shared empty record.
    const EntryRecord& ElementAt(std::uint32_t index) const;
    // For changing a record in place; null out of range.
    EntryRecord* At(std::uint32_t index);

    bool Add(EntryRecord record);
    void RemoveAll() { records_.clear(); }

private:
    std::int32_t error_ = 0;
    std::int32_t* error_cell_ = nullptr;
    std::vector<EntryRecord> records_;
};
