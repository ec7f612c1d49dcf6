#include "platform/keyed_file.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/tests/temp_directory.h"

namespace {

using platform::DataVersions;
using platform::KeyedFile;
using platform::KeyedStatus;
using platform::KeySearch;
using platform::LockMode;
using platform::MemberKind;

constexpr int kKeyLength = 8;

std::string Key(const std::string& text) {
    return text + std::string(kKeyLength - text.size(), ' ');
}

std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A keyed file "table.kf" with one data and one index member, and a second
// connection to it that only reads (a process has one connection per file
// for update, but a reader opened first keeps one of its own): two
// connections, as two processes would hold them.
class KeyedFileTransactionTest : public ::testing::Test {
protected:
    struct Connection {
        std::shared_ptr<KeyedFile> file;
        std::int64_t data = 0;
        std::int64_t index = 0;
    };

    void SetUp() override {
        std::shared_ptr<KeyedFile> made;
        ASSERT_EQ(KeyedFile::Create(Path(), made), KeyedStatus::kOk);
        ASSERT_EQ(made->CreateMember("T.DAT", MemberKind::kData, 0, 0, writer_.data),
                  KeyedStatus::kOk);
        ASSERT_EQ(made->CreateMember("T.IDX", MemberKind::kIndex, kKeyLength, 0, writer_.index),
                  KeyedStatus::kOk);
        made.reset();
        ASSERT_TRUE(OpenConnection(true, reader_));
        ASSERT_TRUE(OpenConnection(false, writer_));
        ASSERT_NE(reader_.file, writer_.file);
    }

    std::string Path() const { return dir_ / "table.kf"; }

    bool OpenConnection(bool read_only, Connection& connection) {
        return KeyedFile::Open(Path(), read_only, connection.file) == KeyedStatus::kOk &&
               connection.file->OpenMember("T.DAT", MemberKind::kData, connection.data) ==
                   KeyedStatus::kOk &&
               connection.file->OpenMember("T.IDX", MemberKind::kIndex, connection.index) ==
                   KeyedStatus::kOk;
    }

    static KeyedStatus Add(Connection& connection, const std::string& key) {
        std::int64_t position = 0;
        return connection.file->AddRecord(connection.data, connection.index, Key(key),
                                          reinterpret_cast<const unsigned char*>(key.data()),
                                          key.size(), position);
    }

    static std::int64_t Count(Connection& connection) {
        std::int64_t count = -1;
        EXPECT_EQ(connection.file->CountKeys(connection.index, count), KeyedStatus::kOk);
        return count;
    }

    static DataVersions Versions(Connection& connection) {
        DataVersions versions;
        EXPECT_EQ(connection.file->Versions(versions), KeyedStatus::kOk);
        return versions;
    }

    TempDirectory dir_;
    Connection reader_;
    Connection writer_;
};

TEST_F(KeyedFileTransactionTest, AReaderKeepsItsStateWhileAnotherConnectionWrites) {
    ASSERT_EQ(Add(writer_, "APPLE"), KeyedStatus::kOk);
    ASSERT_EQ(reader_.file->Lock(LockMode::kRead), KeyedStatus::kOk);
    EXPECT_EQ(Count(reader_), 1);
    const DataVersions before = Versions(reader_);

    ASSERT_EQ(writer_.file->Lock(LockMode::kWrite), KeyedStatus::kOk)
        << "a reader keeps no writer out";
    ASSERT_EQ(Add(writer_, "HOT"), KeyedStatus::kOk);
    EXPECT_TRUE(writer_.file->IsWriting());
    EXPECT_EQ(Count(reader_), 1) << "nothing uncommitted is seen";
    ASSERT_EQ(writer_.file->Unlock(), KeyedStatus::kOk);
    EXPECT_FALSE(writer_.file->IsWriting());

    EXPECT_EQ(Count(reader_), 1) << "the reader's transaction reads as it began";
    EXPECT_EQ(Versions(reader_).all, before.all);
    ASSERT_EQ(reader_.file->Unlock(), KeyedStatus::kOk);

    ASSERT_EQ(reader_.file->Lock(LockMode::kRead), KeyedStatus::kOk);
    EXPECT_EQ(Count(reader_), 2) << "a new transaction sees the commit";
    const DataVersions after = Versions(reader_);
    EXPECT_NE(after.all, before.all);
    EXPECT_NE(after.others, before.others) << "the commit was another connection's";
    EXPECT_EQ(reader_.file->Unlock(), KeyedStatus::kOk);
}

TEST_F(KeyedFileTransactionTest, OwnCommitsChangeOnlyTheVersionOfEveryCommit) {
    const DataVersions before = Versions(writer_);
    ASSERT_EQ(Add(writer_, "HOT"), KeyedStatus::kOk);
    const DataVersions after = Versions(writer_);
    EXPECT_NE(after.all, before.all);
    EXPECT_EQ(after.others, before.others);
}

TEST_F(KeyedFileTransactionTest, AWriteInsideReadLevelsCommitsAtItsEndAndTheyReadOn) {
    ASSERT_EQ(Add(writer_, "APPLE"), KeyedStatus::kOk);
    ASSERT_EQ(writer_.file->Lock(LockMode::kRead), KeyedStatus::kOk);
    ASSERT_EQ(writer_.file->Lock(LockMode::kRead), KeyedStatus::kOk);
    EXPECT_EQ(Count(writer_), 1);
    EXPECT_FALSE(writer_.file->IsWriting());

    ASSERT_EQ(writer_.file->Lock(LockMode::kWrite), KeyedStatus::kOk);
    EXPECT_TRUE(writer_.file->IsWriting());
    ASSERT_EQ(writer_.file->Lock(LockMode::kWrite), KeyedStatus::kOk);
    ASSERT_EQ(Add(writer_, "HOT"), KeyedStatus::kOk);
    ASSERT_EQ(writer_.file->Unlock(), KeyedStatus::kOk);
    EXPECT_TRUE(writer_.file->IsWriting()) << "the level that began writing is still held";
    EXPECT_EQ(Count(reader_), 1);
    ASSERT_EQ(writer_.file->Unlock(), KeyedStatus::kOk);
    EXPECT_FALSE(writer_.file->IsWriting());

    EXPECT_EQ(Count(reader_), 2) << "committed when the write level went";
    EXPECT_EQ(Count(writer_), 2) << "the read levels read on after the commit";
    EXPECT_EQ(writer_.file->Unlock(), KeyedStatus::kOk);
    EXPECT_EQ(writer_.file->Unlock(), KeyedStatus::kOk);
    EXPECT_EQ(writer_.file->Unlock(), KeyedStatus::kNotLocked);
}

TEST_F(KeyedFileTransactionTest, AnAbandonedWriteIsRolledBackAtItsEnd) {
    // Abandoned at the level that began writing.
    ASSERT_EQ(writer_.file->Lock(LockMode::kWrite), KeyedStatus::kOk);
    ASSERT_EQ(Add(writer_, "HOT"), KeyedStatus::kOk);
    EXPECT_EQ(writer_.file->Abandon(), KeyedStatus::kOk);
    EXPECT_EQ(Count(writer_), 0);

    // Abandoned at an inner level: the outer end rolls back and says so.
    ASSERT_EQ(writer_.file->Lock(LockMode::kRead), KeyedStatus::kOk);
    ASSERT_EQ(writer_.file->Lock(LockMode::kWrite), KeyedStatus::kOk);
    ASSERT_EQ(writer_.file->Lock(LockMode::kWrite), KeyedStatus::kOk);
    ASSERT_EQ(Add(writer_, "HOT"), KeyedStatus::kOk);
    EXPECT_EQ(writer_.file->Abandon(), KeyedStatus::kOk);
    EXPECT_EQ(writer_.file->Unlock(), KeyedStatus::kAborted);
    EXPECT_EQ(Count(writer_), 0) << "the read level reads on after the rollback";
    EXPECT_EQ(writer_.file->Abandon(), KeyedStatus::kOk) << "a read level has nothing to undo";

    // The next write transaction starts afresh.
    ASSERT_EQ(writer_.file->Lock(LockMode::kWrite), KeyedStatus::kOk);
    ASSERT_EQ(Add(writer_, "HOUSE"), KeyedStatus::kOk);
    EXPECT_EQ(writer_.file->Unlock(), KeyedStatus::kOk);
    EXPECT_EQ(Count(reader_), 1);
}

TEST_F(KeyedFileTransactionTest, AWholeWriteKeepsItsCountsAndIsKeptOrUndoneWhole) {
    ASSERT_EQ(Add(writer_, "APPLE"), KeyedStatus::kOk);
    for (const bool keep : {false, true}) {
        ASSERT_EQ(writer_.file->Lock(LockMode::kWriteWhole), KeyedStatus::kOk);
        ASSERT_EQ(Add(writer_, "HOT"), KeyedStatus::kOk);
        ASSERT_EQ(Add(writer_, "HOUSE"), KeyedStatus::kOk);
        if (!keep) {
            // A failure inside: the holder undoes the whole transaction.
            EXPECT_EQ(Add(writer_, "HOT"), KeyedStatus::kExists);
        }
        std::string found;
        std::int64_t position = 0;
        ASSERT_EQ(writer_.file->SearchKey(writer_.index, KeySearch::kEqual, Key("HOUSE"), found,
                                          position),
                  KeyedStatus::kOk);
        ASSERT_EQ(writer_.file->DeleteRecord(writer_.data, writer_.index, Key("HOUSE"), position),
                  KeyedStatus::kOk);
        EXPECT_EQ(Count(writer_), 2) << "the counts held back count";
        EXPECT_EQ(keep ? writer_.file->Unlock() : writer_.file->Abandon(), KeyedStatus::kOk);
        EXPECT_EQ(Count(writer_), keep ? 2 : 1) << keep;
        EXPECT_EQ(Count(reader_), keep ? 2 : 1) << "as stored: " << keep;
    }
}

TEST_F(KeyedFileTransactionTest, ASearchReadsTheRecordItFindsInOneStep) {
    for (const char* key : {"APPLE", "HOT", "HOUSE"}) {
        ASSERT_EQ(Add(writer_, key), KeyedStatus::kOk);
    }
    struct Sink final : platform::RecordSink {
        bool Take(const unsigned char* bytes, std::size_t length) override {
            text.assign(reinterpret_cast<const char*>(bytes), length);
            return keep;
        }
        std::string text;
        bool keep = true;
    } sink;
    std::string found;
    std::int64_t position = 0;
    const struct {
        KeySearch how;
        const char* key;
        const char* found; // null: none
    } cases[] = {
        {KeySearch::kEqual, "HOT", "HOT"},           {KeySearch::kEqual, "HOTEL", nullptr},
        {KeySearch::kEqualOrBefore, "HOTEL", "HOT"}, {KeySearch::kAfter, "HOT", "HOUSE"},
        {KeySearch::kBefore, "APPLE", nullptr},      {KeySearch::kLast, "", "HOUSE"},
    };
    for (const auto& c : cases) {
        sink.text.clear();
        const KeyedStatus status = writer_.file->SearchRecord(writer_.data, writer_.index, c.how,
                                                              Key(c.key), found, position, sink);
        if (c.found == nullptr) {
            EXPECT_EQ(status, KeyedStatus::kNoKey) << c.key;
            continue;
        }
        EXPECT_EQ(status, KeyedStatus::kOk) << c.key;
        EXPECT_EQ(found, Key(c.found)) << c.key;
        EXPECT_EQ(sink.text, c.found) << c.key;
        std::vector<unsigned char> bytes;
        ASSERT_EQ(writer_.file->ReadRecord(writer_.data, position, bytes), KeyedStatus::kOk);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.found) << "the key's own record";
    }
    sink.keep = false;
    EXPECT_EQ(writer_.file->SearchRecord(writer_.data, writer_.index, KeySearch::kEqual, Key("HOT"),
                                         found, position, sink),
              KeyedStatus::kNoMemory)
        << "a sink that cannot keep the bytes";
}

// SQLite's file header: bytes 18 and 19 are 1 for a rollback journal, 2
// for a write-ahead log.
bool UsesWriteAheadLog(const std::string& bytes) {
    return bytes.size() > 19 && bytes[18] == 2 && bytes[19] == 2;
}

TEST(KeyedFileLogTest, FilesWriteAheadWhenMadeOrOpenedForUpdateAndReadersChangeNothing) {
    TempDirectory dir;
    const std::string path = dir / "table.kf";
    {
        std::shared_ptr<KeyedFile> file;
        ASSERT_EQ(KeyedFile::Create(path, file), KeyedStatus::kOk);
    }
    std::string bytes = FileBytes(path);
    ASSERT_TRUE(UsesWriteAheadLog(bytes)) << "made with a write-ahead log";

    // A file written by a journal of the older kind, closed cleanly.
    bytes[18] = 1;
    bytes[19] = 1;
    dir.Write("table.kf", bytes);
    {
        std::shared_ptr<KeyedFile> reader;
        ASSERT_EQ(KeyedFile::Open(path, true, reader), KeyedStatus::kOk);
        DataVersions versions;
        EXPECT_EQ(reader->Versions(versions), KeyedStatus::kOk) << "it reads";
    }
    EXPECT_EQ(FileBytes(path), bytes) << "opening for reading changes nothing";
    {
        std::shared_ptr<KeyedFile> writer;
        ASSERT_EQ(KeyedFile::Open(path, false, writer), KeyedStatus::kOk);
    }
    EXPECT_TRUE(UsesWriteAheadLog(FileBytes(path))) << "switched when opened for update";
}

} // namespace
