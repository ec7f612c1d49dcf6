#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/keyed_status.h"
#include "platform/record_lock.h"

struct sqlite3;
struct sqlite3_stmt;

// The keyed-file manager: files of named members, each member either a data
// member (variable-length records at stable positions, plus named
// properties) or an index member (fixed-length keys ordered as unsigned
// bytes, one record position per key, no duplicates). A container holds the
// members of several tables; a stand-alone table is a file of the same kind
// holding just its own two members.
//
// A keyed file is an SQLite database of a fixed schema of our own, marked
// with an application id and a format version; any other file is refused
// (kNotKeyedFile). The schema is in keyed_file.cc. Every statement is
// prepared once with bound parameters: no SQL text is ever built from a
// name, a key or a value.
//
// Names handed in are the engine's text (Windows-1252, '\' or '/' between
// directories) and are found on disk as platform/path_lookup.h describes.
// Member names are compared without regard to case. Every call answers a
// KeyedStatus; none throws.

namespace platform {

enum class MemberKind : int {
    kData = 1,  // records and properties
    kIndex = 2, // keys pointing at records of a data member of the same file
};

// How SearchKey and SearchRecord choose among the keys of an index.
enum class KeySearch {
    kEqual,         // the key itself
    kEqualOrBefore, // the key, else the greatest key below it
    kBefore,        // the greatest key below it
    kEqualOrAfter,  // the key, else the least key above it
    kAfter,         // the least key above it
    kFirst,         // the least key (the key argument is not used)
    kLast,          // the greatest key (the key argument is not used)
};

// What a file lock lets its holder do.
enum class LockMode {
    // Read: the holder sees the file as the last commit before the lock left
    // it, however other processes change it meanwhile, and never keeps them
    // from reading or writing.
    kRead,
    // Write: other writers wait until the lock ends; readers go on reading
    // the last commit.
    kWrite,
    // Write, for a holder that makes the write transaction it starts all or
    // nothing, abandoning it on any failure: the changes inside are not made
    // atomic one by one, and the key counts are brought up to date when it
    // commits. A lock nested in a write transaction begun otherwise is a
    // kWrite lock.
    kWriteWhole,
};

// The counters by which a holder of what it read learns that the file has
// changed since. Each is a number that changes with the file: compare it,
// never order it.
struct DataVersions {
    // Changes with every commit, through this connection or another.
    std::uint32_t all = 0;
    // Changes only with commits of other connections: other processes.
    std::uint32_t others = 0;
};

// What a read hands the bytes of a record to.
class RecordSink {
public:
    // Takes the `length` bytes at `bytes` (null when there are none), which
    // are gone after the call; false when it could not keep them (memory ran
    // out).
    virtual bool Take(const unsigned char* bytes, std::size_t length) = 0;

protected:
    ~RecordSink() = default;
};

// One open keyed file. A process has one connection per file, shared by
// every table that uses the file: Open hands out the connection that is
// already open, and the file closes when the last holder lets it go.
//
// Files run with a write-ahead log, so that readers in other processes keep
// reading the last commit while one process writes: set when a file is made
// and when a file that may be written is opened. A file opened for reading
// only is never changed by opening it; when its directory does not let the
// log's side files be made, it is read as a file that nobody changes.
//
// The files of a process and their connections are used by one thread at a
// time: the connections take no lock of their own.
class KeyedFile : public std::enable_shared_from_this<KeyedFile> {
public:
    // Opens the existing keyed file `name` for update or, with `read_only`,
    // for reading only. An open for update of a file that can only be read
    // fails with kReadOnly (or kCantOpen when its directory cannot be
    // written either). On success `file` holds the process's
    // connection to the file; on failure it is empty and the answer tells
    // why (kFileNotFound, kCantOpen, kNotKeyedFile, kCorrupt, kTooManyFiles,
    // kBusy, …). The connection holds the file shared, as the platform file
    // layer's shared opens do (platform/file_handle.h): kBusy at once when
    // another opener holds it exclusively, and such an opener is refused
    // while the connection is open.
    static KeyedStatus Open(const std::string& name, bool read_only,
                            std::shared_ptr<KeyedFile>& file);
    // Makes a new keyed file `name` without members and opens it for
    // update; kExists when a file of that name (in any case) is there. A
    // file that could not be made whole is removed again. CreateAside, then
    // Publish.
    static KeyedStatus Create(const std::string& name, std::shared_ptr<KeyedFile>& file);
    // Makes a new keyed file for `name` that other processes see only once
    // Publish has moved it into place: until then it lies aside, under a
    // name of its own in the same directory, where members, properties and
    // records are added to it, and Open of `name` in this process hands out
    // this connection. kExists when a file of that name (in any case) is
    // there, or is being made aside in this process. A file aside that is
    // never published is removed when its last holder lets it go; a process
    // that dies first leaves it as debris under its own name, never under
    // `name`.
    static KeyedStatus CreateAside(const std::string& name, std::shared_ptr<KeyedFile>& file);

    KeyedFile(const KeyedFile&) = delete;
    KeyedFile& operator=(const KeyedFile&) = delete;
    // Commits a transaction still open (see Lock), then closes the file and
    // releases its record locks.
    ~KeyedFile();

    // Moves a file made aside into place under its name in one step and
    // opens it there with the write-ahead log; nothing for a file in place.
    // kExists when a file of that name was made meanwhile (by another
    // process): the file aside stays as it was, for its holders to let go.
    // kBadArgument while a lock is held.
    KeyedStatus Publish();
    // True until Publish has moved a file made aside into place.
    bool IsAside() const { return !aside_path_.empty(); }

    // A number of this connection, unique in the process and not negative.
    int Number() const { return number_; }
    // True when the connection only reads.
    bool IsReadOnly() const { return read_only_; }

    // Adds a member. An index member gets fixed keys of `key_length` bytes;
    // `key_type` is kept for the record. kExists when a member of that name
    // is there already; the id of the new member goes to `member`.
    KeyedStatus CreateMember(const std::string& name, MemberKind kind, int key_length, int key_type,
                             std::int64_t& member);
    // The id of the member `name` of that kind: kMemberNotFound when there
    // is none, kBadArgument when it is of the other kind.
    KeyedStatus OpenMember(const std::string& name, MemberKind kind, std::int64_t& member);

    // The file lock, in levels that nest. The first Lock starts a
    // transaction: a read transaction, or with kWrite on a connection for
    // update a write transaction, which waits a few seconds for another
    // process's write to end and then answers kBusy. Further levels only
    // count, except that kWrite inside a read transaction ends it and
    // starts a write transaction in its place (kBusy, with the read
    // transaction started again, when it cannot). The Unlock that ends the
    // write transaction commits it and, when read levels remain below it,
    // starts a read transaction for them, which sees the commit; the Unlock
    // that ends the count ends the transaction. Unlock answers kNotLocked
    // without a Lock, kAborted when a failure or an Abandon has undone the
    // write transaction meanwhile, and the commit's failure otherwise,
    // after which the transaction and the count stay as they were.
    KeyedStatus Lock(LockMode mode = LockMode::kWrite);
    KeyedStatus Unlock();
    // Unlock, except that the write transaction the level belongs to is
    // rolled back at its end instead of committed: at once when this level
    // ends it (kOk), else when its own last level goes (which then answers
    // kAborted). A read level is dropped as Unlock drops it.
    KeyedStatus Abandon();
    // True while a write transaction is open: what is read meanwhile may
    // still be rolled back.
    bool IsWriting() const { return write_level_ != 0; }
    // The data versions of the file as the current transaction sees it
    // (outside a lock, as the file stands now).
    KeyedStatus Versions(DataVersions& versions);

    // Stores the property (number, name) of a data member, replacing its
    // former value.
    KeyedStatus PutProperty(std::int64_t data, std::int32_t number, const std::string& name,
                            const std::string& value);
    // The value of the property (number, name); kNoKey when there is none.
    KeyedStatus GetProperty(std::int64_t data, std::int32_t number, const std::string& name,
                            std::string& value);

    // The record at `position` of a data member: kNoRecord when there is
    // none, kBadArgument for a position that is not positive, kNoMemory
    // when the bytes find no room.
    KeyedStatus ReadRecord(std::int64_t data, std::int64_t position,
                           std::vector<unsigned char>& bytes);
    KeyedStatus ReadRecord(std::int64_t data, std::int64_t position, RecordSink& sink);
    // Adds a record to `data` and its key to `index` together: either both
    // are stored and the count of keys grows by one, or nothing changes
    // (kExists when the key is there already). The key must have the
    // index's key length. `position` receives the new record's position,
    // which no later record of the file takes again.
    KeyedStatus AddRecord(std::int64_t data, std::int64_t index, std::string_view key,
                          const unsigned char* bytes, std::size_t length, std::int64_t& position);
    // Replaces the bytes of the record at `position` in one step; its
    // position and key stay. kNoRecord when there is none.
    KeyedStatus RewriteRecord(std::int64_t data, std::int64_t position, const unsigned char* bytes,
                              std::size_t length);
    // Deletes the record at `position` and the key of `index` that points
    // at it, together: kNoKey when `key` does not point at that position,
    // kNoRecord when there is no record; then nothing changes. A record
    // lock on the position is released.
    KeyedStatus DeleteRecord(std::int64_t data, std::int64_t index, std::string_view key,
                             std::int64_t position);

    // The number of keys of an index, kept with the index: one read.
    KeyedStatus CountKeys(std::int64_t index, std::int64_t& count);
    // The key that `how` chooses and the position it points at; kNoKey when
    // there is none.
    KeyedStatus SearchKey(std::int64_t index, KeySearch how, std::string_view key,
                          std::string& found, std::int64_t& position);
    // SearchKey and ReadRecord of the key's record in `data`, in one step:
    // kNoRecord, with `found` and `position` set, when the key points at no
    // record of `data`.
    KeyedStatus SearchRecord(std::int64_t data, std::int64_t index, KeySearch how,
                             std::string_view key, std::string& found, std::int64_t& position,
                             RecordSink& sink);
    // The key with `ordinal` keys before it (0 is the first); kNoKey past
    // the last. Walks the index up to it.
    KeyedStatus KeyAtOrdinal(std::int64_t index, std::int64_t ordinal, std::string& key);

    // Record locks of a data member that other processes see
    // (platform/record_lock.h): kRecordLocked when another process holds
    // the position; locking a position this connection holds succeeds.
    KeyedStatus LockRecord(std::int64_t data, std::int64_t position);
    // kNotLocked when this connection does not hold the position.
    KeyedStatus UnlockRecord(std::int64_t data, std::int64_t position);
    // Releases every record lock this connection holds on the member.
    void UnlockAllRecords(std::int64_t data);
    // True when this connection holds the lock on `position`.
    bool HoldsRecordLock(std::int64_t position) const { return locks_.IsHeld(position); }

private:
    struct Member {
        MemberKind kind;
        int key_length;
    };

    KeyedFile(std::string path, bool read_only);

    // The file's share lock of the platform file layer (a shared `flock`,
    // held while the connection is open): kBusy, at once, when another
    // opener holds the file exclusively.
    KeyedStatus ShareFile();

    // Opens the connection on the file's path (a URI when `immutable`: the
    // file is read without locks, as a file nobody changes).
    KeyedStatus Connect(int flags, bool immutable = false);
    KeyedStatus CheckFormat();
    // Switches the file to the write-ahead log; a file that cannot switch
    // now (another process holds it) keeps its journal.
    void UseWriteAheadLog();
    // Makes room for the statements, each prepared when first used.
    void ClearStatements();
    // Statement `id`, prepared now when this is its first use, and
    // SQLITE_OK; when it cannot be, null and SQLite's answer (a file of our
    // format without the tables a statement names is damaged: corrupt).
    std::pair<sqlite3_stmt*, int> Statement(std::size_t id);
    bool IsMember(std::int64_t member, MemberKind kind) const;
    bool IsKey(std::int64_t index, std::string_view key) const;
    // The status for a failed SQLite call on this connection.
    KeyedStatus Failure(int result) const;
    // Runs a statement that takes no parameters and yields no rows.
    KeyedStatus Run(std::size_t statement);
    // Runs `change` inside a savepoint: its changes stay when it answers kOk
    // and are undone otherwise.
    template <typename Change> KeyedStatus Atomically(Change change);
    // The search `how` of the statements from `statements` on (one per
    // KeySearch), with the data member `data` when it is not 0: `found` and
    // `position` of the key, then what `read` answers of the query's row.
    template <typename Read>
    KeyedStatus Search(std::size_t statements, std::int64_t data, std::int64_t index, KeySearch how,
                       std::string_view key, std::string& found, std::int64_t& position, Read read);
    // Starts a transaction: a write transaction with `write` (unless the
    // connection only reads), else a read transaction.
    KeyedStatus Begin(bool write);
    // Changes the key count of `index` by `delta`: at once, or, in a write
    // transaction made all or nothing, when it commits.
    KeyedStatus ChangeCount(std::int64_t index, std::int64_t delta);
    // Brings the key counts held back up to date (before a commit).
    KeyedStatus WriteCounts();
    // Ends the transaction: commits it, or rolls back a write transaction
    // that was abandoned. kAborted when a failure undid it meanwhile.
    KeyedStatus End();
    // Drops one level (Unlock and Abandon).
    KeyedStatus Release(bool abandon);

    std::string path_;
    // The name of a file made aside until Publish; empty once in place.
    std::string aside_path_;
    // The descriptor that holds the shared `flock`; -1 when none.
    int share_descriptor_ = -1;
    bool read_only_;
    int number_;
    sqlite3* db_ = nullptr;
    std::vector<sqlite3_stmt*> statements_;
    std::map<std::int64_t, Member> members_;
    int lock_depth_ = 0;
    // The level that started the write transaction (1 is the first); 0
    // when none is open.
    int write_level_ = 0;
    // The write transaction is to be rolled back at its end.
    bool abandoned_ = false;
    // The write transaction is all or nothing (kWriteWhole).
    bool whole_ = false;
    // The changes of key counts held back in such a transaction, per index.
    std::vector<std::pair<std::int64_t, std::int64_t>> count_changes_;
    // Counts the transactions started, so that the versions are asked once
    // per transaction.
    std::uint64_t transaction_ = 0;
    std::uint64_t versions_transaction_ = 0;
    DataVersions versions_;
    RecordLocks locks_;
};

} // namespace platform
