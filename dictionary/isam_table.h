#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/dyn_string.h"
#include "dictionary/table.h"

namespace platform {
class KeyedFile;
enum class KeyedStatus : int;
enum class KeySearch;
} // namespace platform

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
    // The file lock: the first level starts a transaction on the table's
    // file, which keeps other writers out until the last UnlockFile commits
    // it (it waits a few seconds for another process's transaction, then
    // fails with TBL_DATA_ALREADY_LOCKED); further levels only count. False
    // on failure, which sets the status only when it was 0.
    bool LockFile() override;
    // Drops one level; the last commits. TBL_DATA_WASNT_LOCKED without a
    // level; a commit that fails keeps the level (TBL_DATA_ALREADY_LOCKED
    // while readers hold the file, TBL_WRITE_ERROR when the changes could not
    // be kept). Sets the status only when it was 0.
    void UnlockFile() override;
    // Creates the container `host` (which must not exist) with the two
    // members, or with an empty host the stand-alone table as
    // CreateStandalone does; then writes every property with a non-empty
    // name and opens the table. False with the status on failure:
    // TBL_FILE_ALREADY_EXISTS when the file or a member exists,
    // TBL_NOT_CREATED when it cannot be made. `compress` is recorded with
    // the index; keys are stored whole either way.
    bool Create(CDynString host, CDynString data, CDynString index, std::uint8_t compress) override;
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

    // The number of the container the table was opened or created in, -1
    // when it has none. Owners that must not close the container set -1.
    std::int32_t GetHostFileNumber() const { return host_file_number_; }
    void SetHostFileNumber(std::int32_t number) { host_file_number_ = number; }

private:
    // Opens the stand-alone members (OpenStandalone), else the members of
    // the container `host`, whose number the table then keeps.
    void OpenInContainer(const CDynString& host, const CDynString& data, const CDynString& index);
    // Opens the members that `data` and `index` address (see AddressOf);
    // false when the file or the data member could not be opened.
    bool OpenStandalone(const CDynString& data, const CDynString& index);
    // OpenMembers for update, else for reading only; false when neither
    // found the file and the data member.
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
    // Drops the files and the state of a previous opening.
    void Close();
    // Stores the manager's result for diagnosis and passes it on.
    platform::KeyedStatus Note(platform::KeyedStatus result);

    // The key cut to 40 characters and padded with blanks to 40 bytes.
    void SetKeyBuffer(const CDynString& key);
    // The current key becomes `key` without blanks at its end and start.
    void SetCurrentKey(const CDynString& key);
    // The key buffer's 40 bytes.
    std::string PaddedKey() const;
    // Positions at the key the search chooses: the key buffer, the current
    // position and the current key follow it. False when there is none, and
    // on a failure, which the status then holds.
    bool Position(platform::KeySearch how, const std::string& key);

    std::shared_ptr<platform::KeyedFile> file_;
    std::int64_t data_member_ = 0;
    std::int64_t index_member_ = 0;
    std::int32_t host_file_number_ = -1;
    // Always a key blank-padded to 40 bytes, then a zero byte.
    std::array<char, kKeyLength + 1> key_buffer_{};
    // The position LockRecord locked; 0 when none.
    std::int64_t locked_position_ = 0;
};
