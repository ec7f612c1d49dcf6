#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/dyn_string.h"
#include "dictionary/table.h"
#include "platform/keyed_file.h"

// The keyed table over the keyed-file manager (platform/keyed_file.h): a data
// member of variable-length records and an index member of 40-byte keys,
// ordered as unsigned bytes, one record per key. Both members either stand
// alone in a file of their own (named by the data name) or sit in a
// container file that holds the members of several tables; a member of a
// container is addressed as the container's name, "!", and the member's
// file name ("D:\DICT\ENSP.CDS!ENSP.CDD"). The properties are stored with the
// data member.
//
// Key form: at most 40 characters of the key, padded with blanks to 40
// bytes; no case or accent change happens here. A key read back is trimmed
// of blanks at its end and then at its start to become the current key.
//
// Every failure leaves a non-zero TableStatus in the status word; a failure
// of the manager that has no table code of its own is reported as the
// manager's code (platform::KeyedStatus) plus 100.
class CIsamTable : public CTable {
public:
    static constexpr std::uint32_t kKeyLength = 40;

    // Opens an existing table whose members stand alone (a file named by
    // `data`) or are members of the container `host`. The files are opened
    // for shared update, or for reading only (IsReadOnly) when that is all
    // the system allows. The name becomes the file-name part of `data`. The
    // table is open only when both members are open and the properties pass
    // (see CheckProperties); the status tells why not (TBL_FILE_NOT_FOUND
    // when neither the file nor the container has the table).
    CIsamTable(const CDynString& host, const CDynString& data, const CDynString& index,
               CTableRecord* record, const CTablePropertyList& properties);
    // Opens a table whose members stand alone: a file named by `data`, or,
    // when `data` names a member of a container ("container!member"), that
    // member. `host_number` is stored as given; the name is `data`. When
    // the table cannot be opened it stays closed with the status of the
    // read-only attempt.
    CIsamTable(std::int32_t host_number, const CDynString& data, const CDynString& index,
               CTableRecord* record, const CTablePropertyList& properties);
    // Commits what a LockFile still held covers, and closes the files.
    ~CIsamTable() override;

    // The empty text.
    CDynString Reserved1() override;
    // The number of keys, kept with the index (one read); 0 when not open.
    std::int32_t Count() override;
    void SetName(CDynString name) override;
    CDynString GetName() override;
    // The file lock for writing: the first level starts a write transaction
    // on the table's file, which keeps other writers out until the level
    // that started it commits it (it waits a few seconds for another
    // process's write, then fails with TBL_DATA_ALREADY_LOCKED); readers
    // elsewhere go on reading the last commit. Inside levels taken for
    // reading it starts the write transaction in place of their read
    // transaction (keyed_file.h); further levels only count. False on
    // failure, which sets the status only when it was 0.
    bool LockFile() override;
    // The file lock for reading: the first level starts a read transaction,
    // which sees the last commit as it stood then and keeps nobody out;
    // further levels only count. False on failure, as LockFile.
    bool LockFileForReading() override;
    // LockFile for a holder that abandons the write transaction it starts
    // (AbandonFile) whenever an operation inside it fails: the operations
    // then do not each keep themselves whole (platform::LockMode::kWriteWhole),
    // which makes many writes in a row faster.
    bool LockFileWhole();
    // Drops one level; the level that started a transaction ends it (a
    // write transaction is committed). TBL_DATA_WASNT_LOCKED without a
    // level; a commit that fails keeps the level (TBL_DATA_ALREADY_LOCKED
    // while readers hold the file, TBL_WRITE_ERROR when the changes could not
    // be kept). Sets the status only when it was 0.
    void UnlockFile() override;
    // UnlockFile, except that the write transaction that the table's levels
    // hold is rolled back instead of committed when it ends; every record
    // lock of the table is then released, since the records may be gone.
    void AbandonFile();
    // True while the table's file holds a write transaction that is not
    // committed yet.
    bool IsWriting() const;
    // The data versions of the table's file (platform::KeyedFile::Versions);
    // false with the status when they cannot be had or the table is not
    // open.
    bool GetVersions(platform::DataVersions& versions);
    // Creates the container `host` (which must not exist) with the two
    // members, or with an empty host the stand-alone table as
    // CreateStandalone does; then writes every property with a non-empty
    // name and opens the table. False with the status on failure:
    // TBL_FILE_ALREADY_EXISTS when the file or a member exists,
    // TBL_NOT_CREATED when it cannot be made. `compress` is recorded with
    // the index; keys are stored whole either way.
    // CreateAside, then Publish: other processes find no file or the whole
    // table.
    bool Create(CDynString host, CDynString data, CDynString index, std::uint8_t compress) override;
    // Create, except that a new file lies aside until Publish
    // (platform::KeyedFile::CreateAside): tables made as members of it in
    // this process meanwhile ("container!member") join it unseen, so that
    // the file comes into place with every member.
    bool CreateAside(const CDynString& host, const CDynString& data, const CDynString& index,
                     std::uint8_t compress);
    // Moves the table's file made aside into place; true for a file in
    // place. TBL_FILE_ALREADY_EXISTS when another process made one of that
    // name meanwhile, and the table is closed (the file aside goes with its
    // last holder).
    bool Publish();
    // Clear and SetKey (the current key) on the record object, then the
    // stored bytes into its buffer (Reserve of their length + 2; two zero
    // bytes follow them), Unpack, and the record's GetKey, trimmed, as the
    // current key. TBL_BAD_READ_PARAMETERS without a position,
    // TBL_RECORD_NOT_FOUND when the position holds no record, TBL_MEMORY
    // when the buffer cannot be had.
    void ReadRecord() override;
    // ReadRecord, then the record lock on the position, which other
    // processes see until UnlockRecord, the table's end or this process's
    // end: TBL_DATA_ALREADY_LOCKED when another process holds it.
    void LockRecord() override;
    // Releases the record lock on the current position; without one,
    // TBL_DATA_WASNT_LOCKED, and every record lock of the table is released.
    void UnlockRecord() override;
    // Does nothing.
    void Reserved2() override;
    // Under the file lock, stores the record object (GetKey, Pack, Length,
    // Data, GetKey) under its key. A record of that key is replaced in one
    // step, keeping its position and a lock this process holds on it:
    // TBL_DATA_ALREADY_LOCKED when another process holds its lock; a
    // failure leaves the old record as it was. The table stands on the
    // record written, with its key as the current key. TBL_MEMORY when
    // packing failed (the record's status is taken), TBL_BAD_WRITE_PARAMETERS
    // when packing changed the key.
    void WriteRecord() override;
    // Under the file lock, deletes the record at the current position and
    // the key the record object gives, together: TBL_KEY_TO_DELETE_NOT_FOUND
    // when that key does not lead to the position (nothing is deleted),
    // TBL_RECORD_ALREADY_DELETED, TBL_DATA_ALREADY_LOCKED when another
    // process holds the record's lock, TBL_BAD_DELETE_PARAMETERS without a
    // position.
    void DeleteRecord() override;
    // The RecordDigest of the bytes of the record read or written last;
    // kNoRecordDigest when there is none.
    std::uint64_t CurrentRecordDigest() const;
    // 0.
    std::int32_t Reserved3() override;
    // Stands on the key, else on the last key before it, else on the first
    // key after it; on an empty or closed table TBL_ENDOFTABLE, the position
    // and current key kept and the sought key left in the key buffer.
    void FindKey(CDynString key) override;
    // Stands on the key itself (current key: the key, cut and trimmed); when
    // there is none, TBL_RECNOTFOUND, no position and the current key kept.
    // Either way the sought key stays in the key buffer, so that NextKey and
    // PrevKey step from its place in the order.
    void FindExact(CDynString key) override;
    // Steps to the key after the key buffer's; TBL_ENDOFTABLE past the last,
    // with position, key buffer and current key kept.
    void NextKey() override;
    // The same backwards; TBL_STARTOFTABLE before the first.
    void PrevKey() override;
    // TBL_RECNOTFOUND on an empty table.
    void FirstKey() override;
    void LastKey() override;
    // 0.
    std::int32_t Reserved4() override;
    // The key at ordinal × 100 / Count per cent of the index, as its 40
    // bytes (blanks kept); the table does not move. The empty text with
    // TBL_RECNOTFOUND on an empty table and for a share outside 0 to 100.
    CDynString PositionAtPercent(std::int32_t ordinal) override;
    // AddPropertyResource.
    bool AddProperty(CTableProperty property) override;

    // Where SeekAndRead places the table.
    enum class Seek {
        kExact,      // FindExact
        kAtOrBefore, // FindKey
        kNext,       // NextKey
        kPrevious,   // PrevKey
    };
    // The positioning that `seek` names (with `key` for the first two) and,
    // when it succeeds, ReadRecord, in one step: the table, the record
    // object and the status end as the two operations would leave them.
    void SeekAndRead(Seek seek, const CDynString& key);

    // Creates a stand-alone table: a new file named by `data`, or, when
    // `data` names a member of an existing container ("container!member"),
    // new members of that container. The index member is kept in the same
    // file, under the file-name part of `index`. `host` is not used.
    bool CreateStandalone(CDynString host, CDynString data, CDynString index,
                          std::uint8_t compress);
    // Stores one more property with the data member; a later value of the
    // same number and name replaces the earlier one, so the value written
    // last is the one the next opening reads. A property with an empty name
    // is accepted without writing. The table's own property list is not
    // changed.
    bool AddPropertyResource(const CTableProperty& property);

    // The value of the property (number, name) as the file holds it now,
    // in the table's current transaction: empty when it has none. False
    // with the status when it cannot be read or the table is not open.
    bool ReadStoredProperty(std::int32_t number, const CDynString& name, CDynString& value);
    // Drops the files and the state of the opening: the table is closed.
    void Close();

    // The number of the container the table was opened or created in, -1
    // when it has none. Owners that must not close the container set -1.
    std::int32_t GetHostFileNumber() const { return host_file_number_; }
    void SetHostFileNumber(std::int32_t number) { host_file_number_ = number; }

private:
    // CreateStandalone, a new file left aside.
    bool MakeStandalone(const CDynString& data, const CDynString& index, std::uint8_t compress);
    // Opens the stand-alone members (OpenStandalone), else the members of
    // the container `host`, whose number the table then keeps.
    void OpenInContainer(const CDynString& host, const CDynString& data, const CDynString& index);
    // Opens the members that `data` and `index` address (see AddressOf);
    // false when the file or the data member could not be opened.
    bool OpenStandalone(const CDynString& data, const CDynString& index);
    // OpenMembers for update, else, when the system lets the file only be
    // read, for reading only; false when neither found the file and the
    // data member.
    bool OpenForUpdateOrReading(const CDynString& file, const CDynString& data_member,
                                const CDynString& index_member);
    // Opens `file` (for update, or reading only) with the two members and
    // checks the properties. False when the file or the data member could
    // not be opened, so that the caller may try elsewhere.
    bool OpenMembers(const CDynString& file, const CDynString& data_member,
                     const CDynString& index_member, bool read_only);
    // Checks the property list against the stored properties:
    // - a property that the file has: "desc" and an empty value take the
    //   stored value; any other value must equal it (TBL_BAD_VERSION for
    //   "version", TBL_BAD_RESOURCES for others);
    // - a required property that the file lacks: the same codes;
    // - a property that cannot be read: TBL_BAD_RESOURCES.
    bool CheckProperties();
    bool CreateMembers(const CDynString& data_member, const CDynString& index_member,
                       std::uint8_t compress);
    // Writes every property with a non-empty name (StoreProperty).
    bool WriteProperties();
    // Writes one property with the data member; false with the status on
    // failure.
    bool StoreProperty(const CTableProperty& property);
    // Stores the manager's result for diagnosis and passes it on.
    platform::KeyedStatus Note(platform::KeyedStatus result);
    // LockFile (`mode` write) and LockFileForReading.
    bool TakeLevel(platform::LockMode mode);
    // UnlockFile and, with `abandon`, AbandonFile.
    void DropLevel(bool abandon);

    // The key cut to 40 characters and padded with blanks to 40 bytes.
    void SetKeyBuffer(const char* key, std::size_t length);
    void SetKeyBuffer(const CDynString& key) { SetKeyBuffer(key.GetStr(), key.GetLength()); }
    // The current key becomes the key buffer's key without blanks at its
    // end and start.
    void SetCurrentKeyFromBuffer();
    // The current key becomes `key` without blanks at its end and start.
    void SetCurrentKey(const CDynString& key);
    // The key buffer's 40 bytes.
    std::string_view PaddedKey() const { return {key_buffer_.data(), kKeyLength}; }
    // Positions at the key the search chooses: the key buffer, the current
    // position and the current key follow it; with `read`, the record there
    // is read as ReadRecord reads it. False when there is none, and on a
    // failure, which the status then holds.
    bool Position(platform::KeySearch how, std::string_view key, bool read = false);
    // The first steps of ReadRecord: Clear and SetKey on the record object.
    void StartRecord();
    // The record's bytes into the record object's buffer; false with
    // TBL_MEMORY when it has no room.
    bool FillRecord(const unsigned char* bytes, std::size_t length);
    // The last steps of ReadRecord: Unpack, and the record's key as the
    // current key.
    void FinishRecord();

    // Hands the bytes of a record read to the record object (FillRecord):
    // with `at_found_key`, the bytes of a search's key, which first becomes
    // the current key (StartRecord follows).
    class RecordFiller final : public platform::RecordSink {
    public:
        RecordFiller(CIsamTable& table, bool at_found_key)
            : table_(table), at_found_key_(at_found_key) {}
        bool Take(const unsigned char* bytes, std::size_t length) override;
        // The bytes came.
        bool Taken() const { return taken_; }

    private:
        CIsamTable& table_;
        bool at_found_key_;
        bool taken_ = false;
    };

    std::shared_ptr<platform::KeyedFile> file_;
    std::int64_t data_member_ = 0;
    std::int64_t index_member_ = 0;
    std::int32_t host_file_number_ = -1;
    // Always a key blank-padded to 40 bytes, then a zero byte.
    std::array<char, kKeyLength + 1> key_buffer_{};
    // The position LockRecord locked; 0 when none.
    std::int64_t locked_position_ = 0;
    // The level (1 the first) at which the table took the file's write
    // transaction; 0 when it holds none.
    std::int32_t write_level_ = 0;
    // The write transaction is to be rolled back when its level goes.
    bool abandon_write_ = false;
    // The key a search found, kept for its storage.
    std::string found_;
    // The number of bytes of the record read or written last, which the
    // record object's buffer holds; -1 when there is none.
    std::int64_t record_length_ = -1;
};
