#pragma once

#include <cstdint>
#include <memory>

#include "core/dyn_string.h"
#include "dictionary/isam_table.h"
#include "dictionary/journal_record.h"
#include "model/simple_word_ref.h"

// A dictionary's journal: a keyed table in the container `path` + ".CJS"
// (data member ".CJD", index member ".CJI", no properties) to which the
// dictionary writes the entries of a headword before it changes or deletes
// them, each time as a new record. A record is a current-format entry record
// (CJournalRecord) under the journal key: the word's root key cut to
// kRootKeyLength characters, followed by the time stamp of the change
// (JournalStampText of JournalStamp of the local time, journal_stamp.h), so
// at most 39 characters.
//
// Failures leave a TableStatus code in the status (GetStatus), which the
// owner reads and clears; the table's own status is cleared whenever it is
// taken over.
class CJournalTable {
public:
    static constexpr std::uint32_t kRootKeyLength = 29;

    // Opens the journal of the dictionary whose path, without extension, is
    // `path`; its records carry words of the two languages. Missing journal
    // files leave the table closed with status 0: the first change creates
    // them. TBL_MEMORY when the table could not be allocated.
    CJournalTable(const CDynString& path, std::int32_t language, std::int32_t secondLanguage);
    CJournalTable(const CJournalTable&) = delete;
    CJournalTable& operator=(const CJournalTable&) = delete;
    // Closes the table.
    virtual ~CJournalTable();

    // Writes the entries of `word` under a new journal key, creating the
    // journal's container when it is not open. A change never replaces an
    // earlier one: when a record of the key is there already (two changes
    // of one headword within one stamp), the stamp is counted on by one
    // until the key is free. False with the status on a failure (the
    // creation's code, the lock's, or the write's).
    bool RecordChange(const CSimpleWordRef& word);

    // Takes the table's file lock for writing, making the journal's files
    // first when they are absent, so that the records written until
    // Release commit together, after what the holder commits meanwhile.
    // False with the status when the files cannot be had or locked.
    bool Hold();
    // Drops the lock Hold took: the records written under it are committed
    // with `keep`, else rolled back.
    void Release(bool keep);

    // The table, for readers of the journal; null when it could not be
    // allocated.
    CIsamTable* GetTable() const { return table_.get(); }
    const CDynString& GetPath() const { return path_; }

    std::int32_t GetStatus() const { return status_; }
    void SetStatus(std::int32_t status) { status_ = status; }

protected:
    // The stamp of a change made now: JournalStamp of the local time.
    virtual std::uint32_t CurrentStamp() const;

private:
    // The key of `root` and `stamp`, the stamp counted on past every key the
    // journal has already; false on a failure of the search, which the
    // table's status holds.
    bool FindFreeKey(const CDynString& root, std::uint32_t stamp, CDynString& key);
    // The table is open, its files made (whole, in one step) when they are
    // absent, or opened when another process made them meanwhile; false
    // with the status otherwise.
    bool EnsureFiles();
    // The status takes the table's status, which is cleared; true when it
    // was 0.
    bool TakeTableStatus();

    std::int32_t status_ = 0;
    // Declared before the table, which reads and writes through it, so that
    // it outlives the table.
    CJournalRecord record_;
    std::unique_ptr<CIsamTable> table_;
    CDynString path_;
};
