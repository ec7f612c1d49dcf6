#include "platform/keyed_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <new>
#include <utility>

#include <sqlite3.h>

#include "platform/path_lookup.h"
#include "platform/system_name.h"

namespace platform {

namespace {

// "LVKF" in the database header marks a keyed file of this layer; the user
// version counts changes of the schema below.
constexpr int kApplicationId = 0x4C564B46;
constexpr int kFormatVersion = 1;

// How long a connection waits for another one's write transaction before it
// answers kBusy. Other processes hold the file lock only for the span of one
// table operation.
constexpr int kBusyTimeoutMilliseconds = 5000;

// The room of a connection's page cache in KiB. With SQLite's 2,000 a
// translation of a 20,000-word text read 1,470 of the English dictionary's
// pages again after the cache had let them go, and the Spanish one's 110;
// with 2,250, 1,222 and 45, for up to a quarter of a megabyte more memory a
// dictionary.
constexpr const char* kCacheSizePragma = "PRAGMA cache_size = -2250";

// How much of a file a connection reads through a read-only memory map
// (SQLite's mmap_size) rather than copying each page into its page cache
// with a read: the dictionaries of a direction (8 and 12.5 MB) whole. A
// translation of a 20,000-word text then makes 14 reads rather than 3,467,
// and its pages are shared with the system's file cache rather than
// copied. SQLite maps anew when another process's commit changes the
// file's size; no writer of this layer shortens a file (nothing vacuums).
constexpr const char* kMemoryMapPragma = "PRAGMA mmap_size = 67108864";

// The format of a keyed file.
//
// lv_member: one row per member. `folded_name` is the name folded to upper
// case, under which members are found; `key_count` is the number of keys of
// an index member, changed in the same transaction as every key.
// lv_record: the records of every data member. The position is the row id;
// AUTOINCREMENT keeps a position from being taken again after its record
// was deleted, so that a record lock never passes to a stranger.
// lv_key: the keys of every index member, as blobs, so that they sort as
// unsigned bytes; the primary key makes them unique per member.
// lv_property: the named properties of data members, one value per
// (number, name).
//
// The header values must be literal here; they equal kApplicationId and
// kFormatVersion.
constexpr const char* kSchema = R"sql(
BEGIN IMMEDIATE;
PRAGMA application_id = 1280723782;
PRAGMA user_version = 1;
CREATE TABLE lv_member(
    id INTEGER PRIMARY KEY,
    name BLOB NOT NULL,
    folded_name BLOB NOT NULL UNIQUE,
    kind INTEGER NOT NULL,
    key_length INTEGER NOT NULL,
    key_type INTEGER NOT NULL,
    key_count INTEGER NOT NULL DEFAULT 0);
CREATE TABLE lv_record(
    position INTEGER PRIMARY KEY AUTOINCREMENT,
    member INTEGER NOT NULL,
    data BLOB NOT NULL);
CREATE TABLE lv_key(
    member INTEGER NOT NULL,
    key BLOB NOT NULL,
    position INTEGER NOT NULL,
    PRIMARY KEY(member, key)) WITHOUT ROWID;
CREATE TABLE lv_property(
    member INTEGER NOT NULL,
    number INTEGER NOT NULL,
    name BLOB NOT NULL,
    value BLOB NOT NULL,
    PRIMARY KEY(member, number, name)) WITHOUT ROWID;
COMMIT;
)sql";

static_assert(kApplicationId == 1280723782 && kFormatVersion == 1);

constexpr std::size_t kKeySearchCount = static_cast<std::size_t>(KeySearch::kLast) + 1;

enum StatementId : std::size_t {
    kBeginRead,
    kBeginWrite,
    kCommit,
    kRollback,
    kSavepoint,
    kReleaseSavepoint,
    kRollbackToSavepoint,
    kDataVersion,
    kFindMember,
    kInsertMember,
    kKeyCount,
    kChangeKeyCount,
    kSelectRecord,
    kInsertRecord,
    kUpdateRecord,
    kDeleteRecord,
    kInsertKey,
    kDeleteKey,
    kKeyAtOrdinal,
    kPutProperty,
    kGetProperty,
    // One statement per KeySearch, in its order: the key and its position.
    kSearchKey,
    // The same with the record the key points at.
    kSearchRecord = kSearchKey + kKeySearchCount,
    kStatementCount = kSearchRecord + kKeySearchCount,
};

constexpr const char* kStatementText[kSearchKey] = {
    "BEGIN",
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
    "SAVEPOINT lv_change",
    "RELEASE lv_change",
    "ROLLBACK TO lv_change",
    "PRAGMA data_version",
    "SELECT id, kind, key_length FROM lv_member WHERE folded_name = ?1",
    "INSERT INTO lv_member(name, folded_name, kind, key_length, key_type) "
    "VALUES(?1, ?2, ?3, ?4, ?5)",
    "SELECT key_count FROM lv_member WHERE id = ?1",
    "UPDATE lv_member SET key_count = key_count + ?2 WHERE id = ?1",
    "SELECT data FROM lv_record WHERE position = ?1 AND member = ?2",
    "INSERT INTO lv_record(member, data) VALUES(?1, ?2)",
    "UPDATE lv_record SET data = ?3 WHERE position = ?1 AND member = ?2",
    "DELETE FROM lv_record WHERE position = ?1 AND member = ?2",
    "INSERT INTO lv_key(member, key, position) VALUES(?1, ?2, ?3)",
    "DELETE FROM lv_key WHERE member = ?1 AND key = ?2 AND position = ?3",
    "SELECT key FROM lv_key WHERE member = ?1 ORDER BY key LIMIT 1 OFFSET ?2",
    "INSERT INTO lv_property(member, number, name, value) VALUES(?1, ?2, ?3, ?4) "
    "ON CONFLICT(member, number, name) DO UPDATE SET value = excluded.value",
    "SELECT value FROM lv_property WHERE member = ?1 AND number = ?2 AND name = ?3",
};

// The searches: ?1 the index, ?2 the key; the record searches also take ?3,
// the data member. A left join, so that a key whose record is missing is
// still found, as the key search finds it.
constexpr const char* kSearchKeyText = "SELECT key, position FROM lv_key WHERE member = ?1";
constexpr const char* kSearchRecordText =
    "SELECT k.key, k.position, r.data FROM lv_key AS k LEFT JOIN lv_record AS r "
    "ON r.position = k.position AND r.member = ?3 WHERE k.member = ?1";
// Per KeySearch, in its order: the condition and the order of the search.
constexpr const char* kSearchTail[kKeySearchCount] = {
    " AND key = ?2",
    " AND key <= ?2 ORDER BY key DESC LIMIT 1",
    " AND key < ?2 ORDER BY key DESC LIMIT 1",
    " AND key >= ?2 ORDER BY key LIMIT 1",
    " AND key > ?2 ORDER BY key LIMIT 1",
    " ORDER BY key LIMIT 1",
    " ORDER BY key DESC LIMIT 1",
};

std::string StatementText(std::size_t statement) {
    if (statement < kSearchKey) {
        return kStatementText[statement];
    }
    if (statement < kSearchRecord) {
        return std::string(kSearchKeyText) + kSearchTail[statement - kSearchKey];
    }
    return std::string(kSearchRecordText) + kSearchTail[statement - kSearchRecord];
}

// One use of a prepared statement: binds, steps, reads columns, and resets
// the statement when it goes, so that no read lock outlives the call.
class Query {
public:
    // A statement and SQLITE_OK, or null and why it could not be prepared:
    // then every step answers that.
    explicit Query(std::pair<sqlite3_stmt*, int> prepared)
        : statement_(prepared.first), bind_result_(prepared.second) {}
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    ~Query() {
        if (statement_ != nullptr) {
            sqlite3_reset(statement_);
            sqlite3_clear_bindings(statement_);
        }
    }

    Query& Integer(int parameter, std::int64_t value) {
        Bind([&] { return sqlite3_bind_int64(statement_, parameter, value); });
        return *this;
    }
    // Binds bytes as a blob (an empty run is a blob of length 0, not NULL).
    // The bytes are not copied: they must stay until the query goes.
    Query& Bytes(int parameter, const void* bytes, std::size_t length) {
        Bind([&] {
            return sqlite3_bind_blob64(statement_, parameter, length == 0 ? "" : bytes, length,
                                       SQLITE_STATIC);
        });
        return *this;
    }
    // Binds a key's bytes as a blob, without a copy: the key must stay until
    // the query goes.
    Query& Key(int parameter, std::string_view key) {
        return Bytes(parameter, key.data(), key.size());
    }
    // Binds a copy of the text's bytes as a blob.
    Query& Text(int parameter, const std::string& text) {
        Bind([&] {
            return sqlite3_bind_blob64(statement_, parameter, text.data(), text.size(),
                                       SQLITE_TRANSIENT);
        });
        return *this;
    }

    // SQLITE_ROW, SQLITE_DONE or the failure (of a binding or of the step).
    int Step() { return bind_result_ != SQLITE_OK ? bind_result_ : sqlite3_step(statement_); }
    // Steps a statement that yields no rows: kOk when it ran to its end,
    // else the failure.
    KeyedStatus Execute() {
        const int result = Step();
        return result == SQLITE_DONE ? KeyedStatus::kOk : Failure(result);
    }
    // Steps to the first row: kOk with the row there to read, `none` when
    // there is no row, else the failure.
    KeyedStatus Fetch(KeyedStatus none) {
        const int result = Step();
        if (result == SQLITE_ROW) {
            return KeyedStatus::kOk;
        }
        return result == SQLITE_DONE ? none : Failure(result);
    }

    std::int64_t IntegerAt(int column) const { return sqlite3_column_int64(statement_, column); }
    bool IsNullAt(int column) const {
        return sqlite3_column_type(statement_, column) == SQLITE_NULL;
    }
    // `out` takes the column's bytes, keeping its storage where it can.
    // False when memory ran out.
    bool TextAt(int column, std::string& out) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
        const auto length = static_cast<std::size_t>(sqlite3_column_bytes(statement_, column));
        try {
            out.assign(bytes == nullptr ? "" : bytes, length);
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }
    // Hands the column's bytes to the sink; false when it could not take
    // them.
    bool BytesTo(int column, RecordSink& sink) const {
        const auto* bytes =
            static_cast<const unsigned char*>(sqlite3_column_blob(statement_, column));
        const auto length = static_cast<std::size_t>(sqlite3_column_bytes(statement_, column));
        return sink.Take(bytes, length);
    }

private:
    KeyedStatus Failure(int result) const {
        return KeyedStatusFromSqlite(result, sqlite3_system_errno(sqlite3_db_handle(statement_)));
    }
    // Runs `bind` unless a binding failed already or there is no statement,
    // and keeps its failure.
    template <typename Binding> void Bind(Binding bind) {
        if (bind_result_ == SQLITE_OK) {
            bind_result_ = bind();
        }
    }

    sqlite3_stmt* statement_;
    int bind_result_;
};

bool LibraryStarted() {
    static const bool started = [] {
        // Nothing here asks SQLite for its memory statistics, whose upkeep
        // takes a lock at every allocation; a connection is used by one
        // thread at a time, so it needs no lock of its own either (Connect).
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        // No page cache made ahead for each connection (SQLite's 20 pages
        // by default, written through at the first read): the dictionaries
        // are read through the memory map, and a one-sentence translation
        // opens a handful of files whose caches would hold no page.
        sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
        return sqlite3_initialize() == SQLITE_OK;
    }();
    return started;
}

// The file a connection is open on, by device and inode, so that two names
// of one file share one connection.
using FileIdentity = std::pair<std::uint64_t, std::uint64_t>;

std::map<FileIdentity, std::weak_ptr<KeyedFile>>& OpenFiles() {
    static std::map<FileIdentity, std::weak_ptr<KeyedFile>> files;
    return files;
}

KeyedStatus IdentityOf(const std::string& path, FileIdentity& identity) {
    struct stat info = {};
    if (::stat(path.c_str(), &info) != 0) {
        return KeyedStatusFromErrno(errno);
    }
    if (S_ISDIR(info.st_mode)) {
        return KeyedStatus::kCantOpen;
    }
    identity = {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
    return KeyedStatus::kOk;
}

void Register(const FileIdentity& identity, const std::shared_ptr<KeyedFile>& file) {
    auto& files = OpenFiles();
    std::erase_if(files, [](const auto& entry) { return entry.second.expired(); });
    files[identity] = file;
}

// The files being made aside, by the path they are to take.
std::map<std::string, std::weak_ptr<KeyedFile>>& FilesAside() {
    static std::map<std::string, std::weak_ptr<KeyedFile>> files;
    return files;
}

std::shared_ptr<KeyedFile> FileAside(const std::string& path) {
    auto& files = FilesAside();
    std::erase_if(files, [](const auto& entry) { return entry.second.expired(); });
    const auto found = files.find(path);
    return found == files.end() ? nullptr : found->second.lock();
}

// Makes a new empty file beside `path` under a name of its own; the name
// in `aside`, or an errno value.
int MakeFileAside(const std::string& path, std::string& aside) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        aside = path + "-new-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const int descriptor = ::open(aside.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            ::close(descriptor);
            return 0;
        }
        if (errno != EEXIST) {
            return errno;
        }
    }
    return EEXIST;
}

void RemoveFileAside(const std::string& aside) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        ::unlink((aside + suffix).c_str());
    }
}

int NextNumber() {
    static int next = 0;
    return next++;
}

std::size_t SearchOffset(KeySearch how) {
    return static_cast<std::size_t>(how);
}

// The URI that opens `path` as a file nobody changes, for reading only.
std::string ImmutableUri(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char character : path) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte <= ' ' || byte >= 0x7F || character == '%' || character == '?' ||
            character == '#') {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0x0F];
        } else {
            uri += character;
        }
    }
    return uri + "?immutable=1";
}

// A file in write-ahead-log mode can be read without the log's side files
// only when its log holds nothing: the log of a process that ended
// without closing the file may still hold commits.
bool HasNoLog(const std::string& path) {
    struct stat info = {};
    return ::stat((path + "-wal").c_str(), &info) != 0 || info.st_size == 0;
}

} // namespace

KeyedFile::KeyedFile(std::string path, bool read_only)
    : path_(std::move(path)), read_only_(read_only), number_(NextNumber()),
      locks_(path_ + "-lock") {}

KeyedFile::~KeyedFile() {
    if (lock_depth_ > 0 && sqlite3_get_autocommit(db_) == 0) {
        // Closing would roll back what the holders of the lock wrote.
        const bool roll_back = write_level_ != 0 && abandoned_;
        if (roll_back || WriteCounts() != KeyedStatus::kOk) {
            Run(kRollback);
        } else {
            Run(kCommit);
        }
    }
    for (sqlite3_stmt* statement : statements_) {
        sqlite3_finalize(statement);
    }
    sqlite3_close_v2(db_);
    if (!aside_path_.empty()) {
        RemoveFileAside(aside_path_);
    }
    if (share_descriptor_ >= 0) {
        ::close(share_descriptor_);
    }
}

KeyedStatus KeyedFile::ShareFile() {
    if (share_descriptor_ >= 0) {
        return KeyedStatus::kOk;
    }
    const int descriptor = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return KeyedStatusFromErrno(errno);
    }
    while (::flock(descriptor, LOCK_SH | LOCK_NB) != 0) {
        if (errno != EINTR) {
            ::close(descriptor);
            return KeyedStatus::kBusy;
        }
    }
    share_descriptor_ = descriptor;
    return KeyedStatus::kOk;
}

KeyedStatus KeyedFile::Open(const std::string& name, bool read_only,
                            std::shared_ptr<KeyedFile>& file) {
    file.reset();
    if (!LibraryStarted()) {
        return KeyedStatus::kNotStarted;
    }
    const std::string path = FindExistingPath(name);
    if (path.empty()) {
        // A file this process is making aside is there for it alone.
        file = FileAside(PathForCreate(name));
        return file != nullptr ? KeyedStatus::kOk : KeyedStatus::kFileNotFound;
    }
    FileIdentity identity;
    KeyedStatus status = IdentityOf(path, identity);
    if (status != KeyedStatus::kOk) {
        return status;
    }
    if (const auto found = OpenFiles().find(identity); found != OpenFiles().end()) {
        std::shared_ptr<KeyedFile> shared = found->second.lock();
        if (shared != nullptr && (read_only || !shared->read_only_)) {
            file = std::move(shared);
            return KeyedStatus::kOk;
        }
    }
    std::shared_ptr<KeyedFile> opened(new (std::nothrow) KeyedFile(path, read_only));
    if (opened == nullptr) {
        return KeyedStatus::kNoMemory;
    }
    // A file another opener holds exclusively is not touched.
    status = opened->ShareFile();
    if (status == KeyedStatus::kOk) {
        status = opened->Connect(read_only ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    }
    if (status == KeyedStatus::kOk && !read_only && sqlite3_db_readonly(opened->db_, "main") == 1) {
        // SQLite opens a file it may not write for reading instead.
        status = KeyedStatus::kReadOnly;
    }
    if (status == KeyedStatus::kOk) {
        status = opened->CheckFormat();
    }
    if ((status == KeyedStatus::kReadOnly || status == KeyedStatus::kCantOpen) && read_only &&
        HasNoLog(path)) {
        // A file in write-ahead-log mode whose directory does not let the
        // log's side files be made: nobody can be writing it.
        status = opened->Connect(SQLITE_OPEN_READONLY, true);
        if (status == KeyedStatus::kOk) {
            status = opened->CheckFormat();
        }
    }
    if (status == KeyedStatus::kOk && !read_only) {
        opened->UseWriteAheadLog();
    }
    if (status == KeyedStatus::kOk) {
        opened->ClearStatements();
    }
    if (status != KeyedStatus::kOk) {
        return status;
    }
    Register(identity, opened);
    file = std::move(opened);
    return KeyedStatus::kOk;
}

KeyedStatus KeyedFile::Create(const std::string& name, std::shared_ptr<KeyedFile>& file) {
    KeyedStatus status = CreateAside(name, file);
    if (status == KeyedStatus::kOk) {
        status = file->Publish();
    }
    if (status != KeyedStatus::kOk) {
        file.reset();
    }
    return status;
}

KeyedStatus KeyedFile::CreateAside(const std::string& name, std::shared_ptr<KeyedFile>& file) {
    file.reset();
    if (!LibraryStarted()) {
        return KeyedStatus::kNotStarted;
    }
    // An existing file of that name in any case is what PathForCreate
    // answers; Publish checks again, since another process may make one
    // meanwhile.
    const std::string path = PathForCreate(name);
    struct stat info = {};
    if (::lstat(path.c_str(), &info) == 0 || FileAside(path) != nullptr) {
        return KeyedStatus::kExists;
    }
    std::shared_ptr<KeyedFile> made(new (std::nothrow) KeyedFile(path, false));
    if (made == nullptr) {
        return KeyedStatus::kNoMemory;
    }
    std::string aside;
    if (const int error = MakeFileAside(path, aside); error != 0) {
        return KeyedStatusFromErrno(error);
    }
    made->aside_path_ = aside;
    // Nobody else sees the file aside: it keeps the rollback journal until
    // it is in place.
    KeyedStatus status = made->Connect(SQLITE_OPEN_READWRITE);
    if (status == KeyedStatus::kOk) {
        const int result = sqlite3_exec(made->db_, kSchema, nullptr, nullptr, nullptr);
        status = made->Failure(result);
    }
    if (status == KeyedStatus::kOk) {
        made->ClearStatements();
    }
    if (status != KeyedStatus::kOk) {
        return status;
    }
    FilesAside()[path] = made;
    file = std::move(made);
    return KeyedStatus::kOk;
}

KeyedStatus KeyedFile::Publish() {
    if (aside_path_.empty()) {
        return KeyedStatus::kOk;
    }
    if (lock_depth_ != 0) {
        return KeyedStatus::kBadArgument;
    }
    // A hard link takes the name only when it is free, in one step: readers
    // find no file or the whole one.
    if (::link(aside_path_.c_str(), path_.c_str()) != 0) {
        return errno == EEXIST ? KeyedStatus::kExists : KeyedStatusFromErrno(errno);
    }
    RemoveFileAside(aside_path_);
    aside_path_.clear();
    FilesAside().erase(path_);
    ClearStatements();
    KeyedStatus status = ShareFile();
    if (status == KeyedStatus::kOk) {
        status = Connect(SQLITE_OPEN_READWRITE);
    }
    if (status == KeyedStatus::kOk) {
        UseWriteAheadLog();
    }
    FileIdentity identity;
    if (status == KeyedStatus::kOk) {
        status = IdentityOf(path_, identity);
    }
    if (status != KeyedStatus::kOk) {
        return status;
    }
    Register(identity, shared_from_this());
    return KeyedStatus::kOk;
}

KeyedStatus KeyedFile::Connect(int flags, bool immutable) {
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    const std::string& path = aside_path_.empty() ? path_ : aside_path_;
    const std::string name = immutable ? ImmutableUri(path) : path;
    const int result = sqlite3_open_v2(name.c_str(), &db_,
                                       flags | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOMUTEX |
                                           (immutable ? SQLITE_OPEN_URI : 0),
                                       nullptr);
    if (result != SQLITE_OK) {
        return db_ == nullptr ? KeyedStatus::kNoMemory : Failure(result);
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMilliseconds);
    // A file from elsewhere may carry triggers or views of its own: keep them
    // from doing more than plain SQL, and keep the schema from being written
    // through this connection.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_exec(db_, kCacheSizePragma, nullptr, nullptr, nullptr);
    sqlite3_exec(db_, kMemoryMapPragma, nullptr, nullptr, nullptr);
    return KeyedStatus::kOk;
}

KeyedStatus KeyedFile::CheckFormat() {
    const char* const questions[] = {"PRAGMA application_id", "PRAGMA user_version"};
    const int expected[] = {kApplicationId, kFormatVersion};
    for (int i = 0; i < 2; ++i) {
        sqlite3_stmt* statement = nullptr;
        int result = sqlite3_prepare_v2(db_, questions[i], -1, &statement, nullptr);
        std::int64_t value = 0;
        if (result == SQLITE_OK) {
            result = sqlite3_step(statement);
            value = sqlite3_column_int64(statement, 0);
        }
        sqlite3_finalize(statement);
        if (result != SQLITE_ROW) {
            return Failure(result);
        }
        if (value != expected[i]) {
            return KeyedStatus::kNotKeyedFile;
        }
    }
    return KeyedStatus::kOk;
}

void KeyedFile::UseWriteAheadLog() {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode = WAL", -1, &statement, nullptr) ==
        SQLITE_OK) {
        sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
}

void KeyedFile::ClearStatements() {
    for (sqlite3_stmt* statement : statements_) {
        sqlite3_finalize(statement);
    }
    statements_.assign(kStatementCount, nullptr);
}

std::pair<sqlite3_stmt*, int> KeyedFile::Statement(std::size_t id) {
    sqlite3_stmt*& statement = statements_[id];
    if (statement != nullptr) {
        return {statement, SQLITE_OK};
    }
    const int result = sqlite3_prepare_v3(db_, StatementText(id).c_str(), -1,
                                          SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (result == SQLITE_OK) {
        return {statement, SQLITE_OK};
    }
    // A file of our format without the tables the statements name has been
    // damaged.
    return {nullptr, (result & 0xFF) == SQLITE_ERROR ? SQLITE_CORRUPT : result};
}

KeyedStatus KeyedFile::Failure(int result) const {
    return KeyedStatusFromSqlite(result, sqlite3_system_errno(db_));
}

KeyedStatus KeyedFile::Run(std::size_t statement) {
    Query query(Statement(statement));
    const int result = query.Step();
    return result == SQLITE_DONE || result == SQLITE_ROW ? KeyedStatus::kOk : Failure(result);
}

template <typename Change> KeyedStatus KeyedFile::Atomically(Change change) {
    // In a transaction made all or nothing, the holder undoes it all on a
    // failure.
    if (whole_) {
        return change();
    }
    KeyedStatus status = Run(kSavepoint);
    if (status != KeyedStatus::kOk) {
        return status;
    }
    status = change();
    if (status == KeyedStatus::kOk) {
        status = Run(kReleaseSavepoint);
        if (status == KeyedStatus::kOk) {
            return status;
        }
    }
    // Both fail harmlessly when the failure has ended the transaction
    // already; Unlock then reports kAborted to the holder of the lock.
    Run(kRollbackToSavepoint);
    Run(kReleaseSavepoint);
    return status;
}

bool KeyedFile::IsMember(std::int64_t member, MemberKind kind) const {
    const auto found = members_.find(member);
    return found != members_.end() && found->second.kind == kind;
}

bool KeyedFile::IsKey(std::int64_t index, std::string_view key) const {
    const auto found = members_.find(index);
    return found != members_.end() && found->second.kind == MemberKind::kIndex &&
           key.size() == static_cast<std::size_t>(found->second.key_length);
}

KeyedStatus KeyedFile::CreateMember(const std::string& name, MemberKind kind, int key_length,
                                    int key_type, std::int64_t& member) {
    member = 0;
    if (read_only_) {
        return KeyedStatus::kReadOnly;
    }
    if (kind == MemberKind::kIndex ? key_length <= 0 : key_length != 0) {
        return KeyedStatus::kBadArgument;
    }
    Query query(Statement(kInsertMember));
    query.Text(1, name)
        .Text(2, FoldedName(name))
        .Integer(3, static_cast<int>(kind))
        .Integer(4, key_length)
        .Integer(5, key_type);
    if (const KeyedStatus status = query.Execute(); status != KeyedStatus::kOk) {
        return status;
    }
    member = sqlite3_last_insert_rowid(db_);
    members_[member] = Member{kind, key_length};
    return KeyedStatus::kOk;
}

KeyedStatus KeyedFile::OpenMember(const std::string& name, MemberKind kind, std::int64_t& member) {
    member = 0;
    Query query(Statement(kFindMember));
    query.Text(1, FoldedName(name));
    if (const KeyedStatus status = query.Fetch(KeyedStatus::kMemberNotFound);
        status != KeyedStatus::kOk) {
        return status;
    }
    const std::int64_t stored_kind = query.IntegerAt(1);
    const std::int64_t key_length = query.IntegerAt(2);
    if (stored_kind != static_cast<int>(kind)) {
        return KeyedStatus::kBadArgument;
    }
    if (kind == MemberKind::kIndex ? key_length <= 0 || key_length > 0xFFFF : key_length != 0) {
        return KeyedStatus::kCorrupt;
    }
    member = query.IntegerAt(0);
    members_[member] = Member{kind, static_cast<int>(key_length)};
    return KeyedStatus::kOk;
}

KeyedStatus KeyedFile::Begin(bool write) {
    const KeyedStatus status = Run(write && !read_only_ ? kBeginWrite : kBeginRead);
    if (status == KeyedStatus::kOk) {
        ++transaction_;
    }
    return status;
}

KeyedStatus KeyedFile::Lock(LockMode mode) {
    const bool write = mode != LockMode::kRead && !read_only_;
    const bool starts_write = write && write_level_ == 0;
    if (lock_depth_ == 0) {
        if (const KeyedStatus status = Begin(write); status != KeyedStatus::kOk) {
            return status;
        }
        write_level_ = write ? 1 : 0;
    } else if (write && write_level_ == 0) {
        // A read transaction cannot turn into a write transaction once
        // another process has committed after it began: it makes way for a
        // write transaction, and the read levels read what that one sees.
        KeyedStatus status = Run(kCommit);
        if (status == KeyedStatus::kOk) {
            status = Begin(true);
        }
        if (status != KeyedStatus::kOk) {
            if (sqlite3_get_autocommit(db_) != 0) {
                Begin(false);
            }
            return status;
        }
        write_level_ = lock_depth_ + 1;
    }
    if (starts_write) {
        whole_ = mode == LockMode::kWriteWhole;
    }
    ++lock_depth_;
    return KeyedStatus::kOk;
}

KeyedStatus KeyedFile::Unlock() {
    return Release(false);
}

KeyedStatus KeyedFile::Abandon() {
    return Release(true);
}

KeyedStatus KeyedFile::Release(bool abandon) {
    if (lock_depth_ == 0) {
        return KeyedStatus::kNotLocked;
    }
    if (abandon && write_level_ != 0) {
        abandoned_ = true;
    }
    const bool ends_write = lock_depth_ == write_level_;
    if (lock_depth_ > 1 && !ends_write) {
        --lock_depth_;
        return KeyedStatus::kOk;
    }
    KeyedStatus status = KeyedStatus::kAborted;
    if (sqlite3_get_autocommit(db_) == 0) {
        const bool roll_back = ends_write && abandoned_;
        status = roll_back ? KeyedStatus::kOk : WriteCounts();
        if (status == KeyedStatus::kOk) {
            status = Run(roll_back ? kRollback : kCommit);
        }
        if (status != KeyedStatus::kOk && sqlite3_get_autocommit(db_) == 0) {
            return status;
        }
        if (status == KeyedStatus::kOk && roll_back && !abandon) {
            status = KeyedStatus::kAborted;
        }
    }
    --lock_depth_;
    if (ends_write) {
        write_level_ = 0;
        abandoned_ = false;
        whole_ = false;
        count_changes_.clear();
    }
    if (lock_depth_ > 0) {
        // The read levels below go on in a transaction of their own.
        const KeyedStatus read = Begin(false);
        if (status == KeyedStatus::kOk) {
            status = read;
        }
    }
    return status;
}

KeyedStatus KeyedFile::Versions(DataVersions& versions) {
    if (lock_depth_ > 0 && versions_transaction_ == transaction_) {
        versions = versions_;
        return KeyedStatus::kOk;
    }
    {
        // Reading the version also starts the transaction's reading, so
        // that the counters below are those of what it reads.
        Query query(Statement(kDataVersion));
        if (const KeyedStatus status = query.Fetch(KeyedStatus::kCorrupt);
            status != KeyedStatus::kOk) {
            return status;
        }
        versions.others = static_cast<std::uint32_t>(query.IntegerAt(0));
    }
    unsigned int all = 0;
    const int result = sqlite3_file_control(db_, "main", SQLITE_FCNTL_DATA_VERSION, &all);
    if (result != SQLITE_OK) {
        return Failure(result);
    }
    versions.all = all;
    if (lock_depth_ > 0) {
        versions_ = versions;
        versions_transaction_ = transaction_;
    }
    return KeyedStatus::kOk;
}

KeyedStatus KeyedFile::PutProperty(std::int64_t data, std::int32_t number, const std::string& name,
                                   const std::string& value) {
    if (!IsMember(data, MemberKind::kData)) {
        return KeyedStatus::kBadArgument;
    }
    Query query(Statement(kPutProperty));
    query.Integer(1, data).Integer(2, number).Text(3, name).Text(4, value);
    return query.Execute();
}

KeyedStatus KeyedFile::GetProperty(std::int64_t data, std::int32_t number, const std::string& name,
                                   std::string& value) {
    value.clear();
    if (!IsMember(data, MemberKind::kData)) {
        return KeyedStatus::kBadArgument;
    }
    Query query(Statement(kGetProperty));
    query.Integer(1, data).Integer(2, number).Text(3, name);
    if (const KeyedStatus status = query.Fetch(KeyedStatus::kNoKey); status != KeyedStatus::kOk) {
        return status;
    }
    return query.TextAt(0, value) ? KeyedStatus::kOk : KeyedStatus::kNoMemory;
}

namespace {

// A sink that fills a vector.
class VectorSink final : public RecordSink {
public:
    explicit VectorSink(std::vector<unsigned char>& bytes) : bytes_(bytes) {}
    bool Take(const unsigned char* bytes, std::size_t length) override {
        try {
            bytes_.assign(bytes, bytes == nullptr ? bytes : bytes + length);
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }

private:
    std::vector<unsigned char>& bytes_;
};

} // namespace

KeyedStatus KeyedFile::ReadRecord(std::int64_t data, std::int64_t position,
                                  std::vector<unsigned char>& bytes) {
    bytes.clear();
    VectorSink sink(bytes);
    return ReadRecord(data, position, sink);
}

KeyedStatus KeyedFile::ReadRecord(std::int64_t data, std::int64_t position, RecordSink& sink) {
    if (!IsMember(data, MemberKind::kData) || position <= 0) {
        return KeyedStatus::kBadArgument;
    }
    Query query(Statement(kSelectRecord));
    query.Integer(1, position).Integer(2, data);
    if (const KeyedStatus status = query.Fetch(KeyedStatus::kNoRecord);
        status != KeyedStatus::kOk) {
        return status;
    }
    return query.BytesTo(0, sink) ? KeyedStatus::kOk : KeyedStatus::kNoMemory;
}

KeyedStatus KeyedFile::AddRecord(std::int64_t data, std::int64_t index, std::string_view key,
                                 const unsigned char* bytes, std::size_t length,
                                 std::int64_t& position) {
    position = 0;
    if (!IsMember(data, MemberKind::kData) || !IsKey(index, key) ||
        (bytes == nullptr && length != 0)) {
        return KeyedStatus::kBadArgument;
    }
    std::int64_t added = 0;
    const KeyedStatus status = Atomically([&] {
        {
            Query query(Statement(kInsertRecord));
            query.Integer(1, data).Bytes(2, bytes, length);
            if (const KeyedStatus status = query.Execute(); status != KeyedStatus::kOk) {
                return status;
            }
            added = sqlite3_last_insert_rowid(db_);
        }
        {
            Query query(Statement(kInsertKey));
            query.Integer(1, index).Key(2, key).Integer(3, added);
            if (const KeyedStatus status = query.Execute(); status != KeyedStatus::kOk) {
                return status;
            }
        }
        return ChangeCount(index, 1);
    });
    if (status == KeyedStatus::kOk) {
        position = added;
    }
    return status;
}

KeyedStatus KeyedFile::RewriteRecord(std::int64_t data, std::int64_t position,
                                     const unsigned char* bytes, std::size_t length) {
    if (!IsMember(data, MemberKind::kData) || position <= 0 || (bytes == nullptr && length != 0)) {
        return KeyedStatus::kBadArgument;
    }
    Query query(Statement(kUpdateRecord));
    query.Integer(1, position).Integer(2, data).Bytes(3, bytes, length);
    if (const KeyedStatus status = query.Execute(); status != KeyedStatus::kOk) {
        return status;
    }
    return sqlite3_changes(db_) == 0 ? KeyedStatus::kNoRecord : KeyedStatus::kOk;
}

KeyedStatus KeyedFile::DeleteRecord(std::int64_t data, std::int64_t index, std::string_view key,
                                    std::int64_t position) {
    if (!IsMember(data, MemberKind::kData) || !IsKey(index, key) || position <= 0) {
        return KeyedStatus::kBadArgument;
    }
    const KeyedStatus status = Atomically([&] {
        {
            Query query(Statement(kDeleteKey));
            query.Integer(1, index).Key(2, key).Integer(3, position);
            if (const KeyedStatus status = query.Execute(); status != KeyedStatus::kOk) {
                return status;
            }
            if (sqlite3_changes(db_) == 0) {
                return KeyedStatus::kNoKey;
            }
        }
        {
            Query query(Statement(kDeleteRecord));
            query.Integer(1, position).Integer(2, data);
            if (const KeyedStatus status = query.Execute(); status != KeyedStatus::kOk) {
                return status;
            }
            if (sqlite3_changes(db_) == 0) {
                return KeyedStatus::kNoRecord;
            }
        }
        return ChangeCount(index, -1);
    });
    if (status == KeyedStatus::kOk) {
        locks_.Unlock(position);
    }
    return status;
}

KeyedStatus KeyedFile::ChangeCount(std::int64_t index, std::int64_t delta) {
    if (whole_) {
        for (auto& [member, change] : count_changes_) {
            if (member == index) {
                change += delta;
                return KeyedStatus::kOk;
            }
        }
        try {
            count_changes_.emplace_back(index, delta);
            return KeyedStatus::kOk;
        } catch (const std::bad_alloc&) {
            // Written at once instead.
        }
    }
    Query query(Statement(kChangeKeyCount));
    query.Integer(1, index).Integer(2, delta);
    return query.Execute();
}

KeyedStatus KeyedFile::WriteCounts() {
    for (auto& [member, change] : count_changes_) {
        if (change != 0) {
            Query query(Statement(kChangeKeyCount));
            query.Integer(1, member).Integer(2, change);
            if (const KeyedStatus status = query.Execute(); status != KeyedStatus::kOk) {
                return status;
            }
            change = 0;
        }
    }
    return KeyedStatus::kOk;
}

KeyedStatus KeyedFile::CountKeys(std::int64_t index, std::int64_t& count) {
    count = 0;
    if (!IsMember(index, MemberKind::kIndex)) {
        return KeyedStatus::kBadArgument;
    }
    Query query(Statement(kKeyCount));
    query.Integer(1, index);
    if (const KeyedStatus status = query.Fetch(KeyedStatus::kCorrupt); status != KeyedStatus::kOk) {
        return status;
    }
    count = query.IntegerAt(0);
    for (const auto& [member, change] : count_changes_) {
        if (member == index) {
            count += change;
        }
    }
    return KeyedStatus::kOk;
}

template <typename Read>
KeyedStatus KeyedFile::Search(std::size_t statements, std::int64_t data, std::int64_t index,
                              KeySearch how, std::string_view key, std::string& found,
                              std::int64_t& position, Read read) {
    found.clear();
    position = 0;
    const bool uses_key = how != KeySearch::kFirst && how != KeySearch::kLast;
    if ((data != 0 && !IsMember(data, MemberKind::kData)) ||
        (uses_key ? !IsKey(index, key) : !IsMember(index, MemberKind::kIndex))) {
        return KeyedStatus::kBadArgument;
    }
    Query query(Statement(statements + SearchOffset(how)));
    query.Integer(1, index);
    if (data != 0) {
        query.Integer(3, data);
    }
    if (uses_key) {
        query.Key(2, key);
    }
    if (const KeyedStatus status = query.Fetch(KeyedStatus::kNoKey); status != KeyedStatus::kOk) {
        return status;
    }
    if (!query.TextAt(0, found)) {
        return KeyedStatus::kNoMemory;
    }
    position = query.IntegerAt(1);
    return read(query);
}

KeyedStatus KeyedFile::SearchKey(std::int64_t index, KeySearch how, std::string_view key,
                                 std::string& found, std::int64_t& position) {
    return Search(kSearchKey, 0, index, how, key, found, position,
                  [](const Query&) { return KeyedStatus::kOk; });
}

KeyedStatus KeyedFile::SearchRecord(std::int64_t data, std::int64_t index, KeySearch how,
                                    std::string_view key, std::string& found,
                                    std::int64_t& position, RecordSink& sink) {
    if (data == 0) {
        return KeyedStatus::kBadArgument;
    }
    return Search(kSearchRecord, data, index, how, key, found, position, [&](const Query& query) {
        if (query.IsNullAt(2)) {
            return KeyedStatus::kNoRecord;
        }
        return query.BytesTo(2, sink) ? KeyedStatus::kOk : KeyedStatus::kNoMemory;
    });
}

KeyedStatus KeyedFile::KeyAtOrdinal(std::int64_t index, std::int64_t ordinal, std::string& key) {
    key.clear();
    if (!IsMember(index, MemberKind::kIndex) || ordinal < 0) {
        return KeyedStatus::kBadArgument;
    }
    Query query(Statement(kKeyAtOrdinal));
    query.Integer(1, index).Integer(2, ordinal);
    if (const KeyedStatus status = query.Fetch(KeyedStatus::kNoKey); status != KeyedStatus::kOk) {
        return status;
    }
    return query.TextAt(0, key) ? KeyedStatus::kOk : KeyedStatus::kNoMemory;
}

KeyedStatus KeyedFile::LockRecord(std::int64_t data, std::int64_t position) {
    if (!IsMember(data, MemberKind::kData)) {
        return KeyedStatus::kBadArgument;
    }
    return locks_.Lock(data, position);
}

KeyedStatus KeyedFile::UnlockRecord(std::int64_t data, std::int64_t position) {
    if (!IsMember(data, MemberKind::kData)) {
        return KeyedStatus::kBadArgument;
    }
    return locks_.Unlock(position);
}

void KeyedFile::UnlockAllRecords(std::int64_t data) {
    locks_.UnlockAll(data);
}

} // namespace platform
