#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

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
// A change's journal record commits before the change: a dictionary
// acknowledges no change whose record could be lost. Until the change has
// committed too, the record is pending: the journal's property 66004
// "pending" lists it with the key of the dictionary's record and the
// RecordDigest that record is to have after the change (kNoRecordDigest
// when the change deletes it). The writer settles its own pending records
// once its change has committed or failed; the pending records of a writer
// that died are resolved by the next writer of the dictionary, or the next
// opening: a record whose change is in the dictionary stays, any other is
// dropped.
//
// Failures leave a TableStatus code in the status (GetStatus), which the
// owner reads and clears; the table's own status is cleared whenever it is
// taken over.
class CJournalTable {
public:
    static constexpr std::uint32_t kRootKeyLength = 29;
    static constexpr std::int32_t kPropertyPending = 66004;

    // The RecordDigest the dictionary's record of `dataKey` has now
    // (kNoRecordDigest when there is none), in `digest`; false when it
    // cannot be read.
    using CurrentDigest = std::function<bool(const CDynString& dataKey, std::uint64_t& digest)>;

    // Opens the journal of the dictionary whose path, without extension, is
    // `path`; its records carry words of the two languages. Missing journal
    // files leave the table closed with status 0: the first change creates
    // them. TBL_MEMORY when the table could not be allocated.
    CJournalTable(const CDynString& path, std::int32_t language, std::int32_t secondLanguage);
    CJournalTable(const CJournalTable&) = delete;
    CJournalTable& operator=(const CJournalTable&) = delete;
    // Closes the table.
    virtual ~CJournalTable();

    // Writes the entries of `word`, which the dictionary's record of
    // `dataKey` holds before a change that leaves it with the digest
    // `after`, under a new journal key, as a pending record, creating the
    // journal's container when it is not open. A change never replaces an
    // earlier one: when a record of the key is there already (two changes
    // of one headword within one stamp), the stamp is counted on by one
    // until the key is free. The pending records of other writers are
    // resolved first (`current`): the caller holds the dictionary's file
    // lock for writing, so that none of their changes is under way. The
    // record commits with the table's outermost lock level: at once, or
    // with the holder's (BeginEditBatch). False with the status on a
    // failure (the creation's code, the lock's, or the write's).
    bool RecordChange(const CSimpleWordRef& word, const CDynString& dataKey, std::uint64_t after,
                      const CurrentDigest& current);
    // Once the change of every record RecordChange wrote since the last
    // Settle has committed (`kept`) or failed: they stop being pending, and
    // without `kept` they are deleted. A journal that cannot be settled now
    // leaves them to ResolvePending. Leaves the status 0.
    void Settle(bool kept);
    // Resolves every pending record (none of this object's own may be
    // unsettled): the caller holds the dictionary's file lock for writing.
    // False with the status on a failure, the records left pending.
    bool ResolvePending(const CurrentDigest& current);
    // True when records are pending; false too when that cannot be read.
    bool HasPending();

    // Takes the table's file lock for writing, making the journal's files
    // first when they are absent, for an edit batch: the records written
    // until the lock goes commit together. False with the status when the
    // files cannot be had or locked.
    bool Hold();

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
    // A pending record: `journal_key` in the journal, written before a
    // change that is to leave the dictionary's record of `data_key` with
    // the digest `after`.
    struct PendingChange {
        CDynString journal_key;
        CDynString data_key;
        std::uint64_t after;
    };

    // The pending records as the file holds them now; false with the
    // table's status when they cannot be read, TBL_CORRUPT_FILE when the
    // property is damaged.
    bool ReadPending(std::vector<PendingChange>& pending);
    // The text of the property, and back; false for a damaged one.
    static CDynString EncodePending(const std::vector<PendingChange>& pending);
    static bool DecodePending(const CDynString& text, std::vector<PendingChange>& pending);
    bool WritePending(const std::vector<PendingChange>& pending);
    // Drops from `pending` each record that is not this object's own:
    // deleted unless the dictionary's record has its `after` now. False
    // with the table's status on a failure.
    bool ResolveOthers(std::vector<PendingChange>& pending, const CurrentDigest& current);
    // Deletes the journal record of `key` when it is there.
    bool DeleteRecordOf(const CDynString& key);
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
    // The journal keys of the records RecordChange wrote since the last
    // Settle.
    std::vector<CDynString> unsettled_;
};
