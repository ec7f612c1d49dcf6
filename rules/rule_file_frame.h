#pragma once

// The frame in which every operation of a rule file works on one of its
// tables; included by the rule file's sources only.

#include <cstdint>

#include "dictionary/isam_table.h"
#include "dictionary/table_record.h"
#include "rules/rule_file.h"
#include "rules/rule_table_key.h"

// Locks the table's files for the frame's life, for writing or, for an
// operation that only reads, for reading (a read transaction, which keeps
// no other reader or writer out); an unopened table has none to lock and
// answers its steps as the table layer does. It hands the
// table's status to the rule file at the end: it becomes the rule file's
// status when that has none yet, and the table's is cleared either way.
class CRuleFile::Frame {
public:
    enum class Access { kRead, kWrite };

    // The rule file's status is expected to be 0 on entry (each operation
    // clears it first). A missing table (one that could not be made) or a
    // lock that fails makes the frame not begun, with the status set.
    Frame(CRuleFile& file, CIsamTable* table, Access access = Access::kWrite);
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    ~Frame();

    // False when the operation must give its failure result at once.
    bool Begun() const { return table_ != nullptr && begun_; }
    CIsamTable& Table() const { return *table_; }
    std::int32_t Status() const { return table_->GetStatus(); }
    bool Sound() const { return table_->GetStatus() == 0; }

    // FindExact(key) standing on exactly that key; a different key found
    // counts as none (TBL_RECNOTFOUND).
    bool Found(const CDynString& key);
    // ReadRecord, and the record's own status when the table's is 0 (a
    // damaged record); true when both are sound.
    bool Read(CTableRecord& record);
    // LockRecord (which reads the record first), with the record's status
    // as Read takes it; true when sound.
    bool Lock(CTableRecord& record);
    // Stands on the first key; TBL_ENDOFTABLE when there is none.
    void First();
    // Stands on the first key after `key`: FindKey, then NextKey when the
    // key found is not after it; TBL_ENDOFTABLE when there is none.
    void After(const CDynString& key);
    // Clears TBL_ENDOFTABLE and TBL_RECNOTFOUND, which only mean that there
    // is nothing more or nothing of the name; true when one was cleared.
    bool ClearEnd();
    // Counts the change, then WriteRecord / DeleteRecord.
    void Write();
    void Delete();

private:
    // The record's status becomes the table's when that is 0; the record's
    // is cleared. True when the table's is 0.
    bool TookRecordStatus(CTableRecord& record);

    CRuleFile& file_;
    CIsamTable* table_;
    bool begun_ = false;
    bool locked_ = false;
};
