#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "dictionary/table_property.h"
#include "dictionary/table_record.h"
#include "dictionary/table_status.h"

// A keyed table: variable-length records, each reachable through one
// fixed-length key of 40 bytes, plus a list of named properties stored with
// the table. Records move through the record object given to the
// constructor, which the table never owns.
//
// Failures are never thrown: each operation leaves a code in the status
// word (TableStatus, 0 on success), which the owner reads and clears. Keys
// longer than 40 characters are cut to 40; shorter ones are padded with
// blanks before they reach the index. The concrete table is CIsamTable
// (dictionary/isam_table.h), which documents each operation in full.
class CTable {
public:
    // Status 0, empty current key and name, not open, not read-only, no
    // properties. `record` must outlive the table.
    explicit CTable(CTableRecord* record);
    CTable(const CTable&) = delete;
    CTable& operator=(const CTable&) = delete;
    // Touches neither the record object nor any file.
    virtual ~CTable();

    // The empty text.
    virtual CDynString Reserved1() = 0;
    // The number of keys.
    virtual std::int32_t Count() = 0;
    virtual void SetName(CDynString name) = 0;
    virtual CDynString GetName() = 0;
    // Takes, or nests, the lock on the table's files; false with a lock
    // code in the status.
    virtual bool LockFile() = 0;
    // Drops one level of LockFile (or of LockFileForReading).
    virtual void UnlockFile() = 0;
    // Creates the files and writes the properties; the table is open after.
    virtual bool Create(CDynString host, CDynString data, CDynString index,
                        std::uint8_t compress) = 0;
    // Reads the record at the current position into the record object.
    virtual void ReadRecord() = 0;
    // ReadRecord, then locks the record for writing.
    virtual void LockRecord() = 0;
    virtual void UnlockRecord() = 0;
    // Does nothing.
    virtual void Reserved2() = 0;
    // Packs the record object and stores it under the key it gives,
    // replacing a record of the same key.
    virtual void WriteRecord() = 0;
    // Deletes the record at the current position and its key.
    virtual void DeleteRecord() = 0;
    // 0.
    virtual std::int32_t Reserved3() = 0;
    // Positions at the key, else the last key before it, else the first key
    // after it.
    virtual void FindKey(CDynString key) = 0;
    // Positions at the key; TBL_RECNOTFOUND when there is none.
    virtual void FindExact(CDynString key) = 0;
    // TBL_ENDOFTABLE after the last key.
    virtual void NextKey() = 0;
    // TBL_STARTOFTABLE before the first key.
    virtual void PrevKey() = 0;
    // TBL_RECNOTFOUND on an empty table.
    virtual void FirstKey() = 0;
    virtual void LastKey() = 0;
    // 0.
    virtual std::int32_t Reserved4() = 0;
    // The key at the ordinal's share of the index; the table does not move.
    virtual CDynString PositionAtPercent(std::int32_t ordinal) = 0;
    // False.
    virtual bool Reserved5(std::int32_t first, std::int32_t second);
    // False.
    virtual bool Reserved6();
    // True when the files could only be opened for reading.
    virtual bool IsReadOnly();
    // Stores one more property in the file. The base refuses: false,
    // nothing changes.
    virtual bool AddProperty(CTableProperty property);
    // A level of the file lock for a holder that only reads: it need not
    // keep other processes from writing. Here LockFile.
    virtual bool LockFileForReading();

    // The value of the first property of the list with that number; empty
    // when none has it.
    CDynString GetPropertyValue(std::int32_t number) const;

    // The status word: 0 or a TableStatus code; owners copy it and clear it.
    std::int32_t GetStatus() const { return status_; }
    void SetStatus(std::int32_t status) { status_ = status; }
    // The key the table stands on, without leading or trailing blanks.
    const CDynString& GetCurrentKey() const { return current_key_; }
    // True once the files are open and the properties were accepted.
    bool IsOpen() const { return open_; }
    // The properties, with the values taken from the file when it opened.
    const CTablePropertyList& GetProperties() const { return properties_; }
    // The raw result of the last call of the keyed-file manager, for
    // diagnosis only.
    std::int32_t GetLastManagerResult() const { return last_manager_result_; }

protected:
    std::int32_t status_ = 0;
    // The manager's position of the record the table stands on; 0 for none.
    std::int64_t position_ = 0;
    CDynString current_key_;
    CTableRecord* record_;
    CDynString name_;
    bool open_ = false;
    std::int32_t lock_count_ = 0;
    std::int32_t last_manager_result_ = 0;
    bool read_only_ = false;
    // Reports 3000 through its error cell into the status word.
    CTablePropertyList properties_;
};
