#pragma once

#include "dictionary/table.h"

// Holds one level of a table's file lock for a scope and drops it
// (CTable::UnlockFile) when the scope ends: LockFile, or LockFileForReading
// for a holder that changes nothing. A lock that could not be taken is not
// dropped; the table's status then tells why it failed. A null table is
// never locked.
class CTableFileLock {
public:
    enum Purpose {
        kWrite,
        kRead,
    };

    explicit CTableFileLock(CTable* table, Purpose purpose = kWrite)
        : table_(table), held_(table != nullptr && (purpose == kRead ? table->LockFileForReading()
                                                                     : table->LockFile())) {}
    CTableFileLock(const CTableFileLock&) = delete;
    CTableFileLock& operator=(const CTableFileLock&) = delete;
    ~CTableFileLock() {
        if (held_) {
            table_->UnlockFile();
        }
    }

    bool IsHeld() const { return held_; }

private:
    CTable* table_;
    bool held_;
};
