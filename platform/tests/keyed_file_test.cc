/*
 * Tests KeyedFile, which keeps records and their sorted keys together in one SQLite file. A file
 * holds members: a data member stores records under positions, and an index member leads from a
 * key of fixed length to such a position. A lookup thus takes two steps, SearchKey for the
 * position and ReadRecord for the bytes. Results come back as a KeyedStatus, with values in output
 * arguments. Opens share connections through shared_ptr, so a file is closed only when its last
 * holder lets go, which is why tests reset file_ before they reopen.
 */
#include "platform/keyed_file.h"

#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/tests/temp_directory.h"

namespace {

using platform::KeyedFile;
using platform::KeyedStatus;
using platform::KeySearch;
using platform::MemberKind;

constexpr int kKeyLength = 8;

// Fills a key with blanks to the eight bytes the index was created with, so "HOT" gets five. A
// text longer than eight would make the subtraction wrap to a huge count and the string
// constructor throw.
std::string Key(const std::string& text) {
    return text + std::string(kKeyLength - text.size(), ' ');
}

// A new keyed file "table.kf" with one data and one index member.
class KeyedFileTest : public ::testing::Test {
protected:
    // The member numbers in data_ and index_ are given out by the file. Tests that reopen the file
    // ask for them again by name.
    void SetUp() override {
        ASSERT_EQ(KeyedFile::Create(dir_ / "table.kf", file_), KeyedStatus::kOk);
        ASSERT_EQ(file_->CreateMember("T.DAT", MemberKind::kData, 0, 0, data_), KeyedStatus::kOk);
        ASSERT_EQ(file_->CreateMember("T.IDX", MemberKind::kIndex, kKeyLength, 0, index_),
                  KeyedStatus::kOk);
    }

    KeyedStatus Add(const std::string& key, const std::string& text,
                    std::int64_t* position = nullptr) {
        // It starts at zero and is passed on even after a failure, so a test can see that a
        // refused add gave out no position.
        std::int64_t added = 0;
        const KeyedStatus status = file_->AddRecord(
            data_, index_, Key(key), reinterpret_cast<const unsigned char*>(text.data()),
            text.size(), added);
        if (position != nullptr) {
            *position = added;
        }
        return status;
    }

    std::string Read(std::int64_t position) {
        std::vector<unsigned char> bytes;
        EXPECT_EQ(file_->ReadRecord(data_, position, bytes), KeyedStatus::kOk);
        return {bytes.begin(), bytes.end()};
    }

    std::int64_t Count() {
        // The -1 keeps a failed count from looking like an empty index.
        std::int64_t count = -1;
        EXPECT_EQ(file_->CountKeys(index_, count), KeyedStatus::kOk);
        return count;
    }

    TempDirectory dir_;
    std::shared_ptr<KeyedFile> file_;
    std::int64_t data_ = 0;
    std::int64_t index_ = 0;
};

TEST_F(KeyedFileTest, SearchesChooseKeysInUnsignedByteOrder) {
    // The last key begins with the byte C9, which is negative as a signed char. Compared as signed
    // it would sort before APPLE; as unsigned it comes last, which the searches below rely on.
    const std::map<std::string, std::string> records = {
        {"APPLE", "apple"}, {"HOT", "hot"}, {"HOUSE", "house"}, {"\xC9T\xC9", "summer"}};
    for (const auto& [key, text] : records) {
        ASSERT_EQ(Add(key, text), KeyedStatus::kOk);
    }
    struct Case {
        KeySearch how;
        std::string key;
        std::string found; // empty: none
    };
    // HOTEL is not in the file but has a place in the order: the blank that fills HOT sorts before
    // E, and T sorts before U, so it falls between HOT and HOUSE. Searching back from it therefore
    // finds HOT, and searching forward finds HOUSE. For kFirst and kLast the key given is all
    // blanks and does not affect the answer.
    const Case cases[] = {
        {KeySearch::kEqual, "HOT", "HOT"},
        {KeySearch::kEqual, "HOTEL", ""},
        {KeySearch::kEqualOrBefore, "HOTEL", "HOT"},
        {KeySearch::kEqualOrBefore, "AAA", ""},
        {KeySearch::kBefore, "HOT", "APPLE"},
        {KeySearch::kEqualOrAfter, "HOTEL", "HOUSE"},
        {KeySearch::kAfter, "HOUSE", "\xC9T\xC9"},
        {KeySearch::kAfter, "\xC9T\xC9", ""},
        {KeySearch::kFirst, "", "APPLE"},
        {KeySearch::kLast, "", "\xC9T\xC9"},
    };
    for (const Case& c : cases) {
        std::string found;
        std::int64_t position = 0;
        const KeyedStatus status = file_->SearchKey(index_, c.how, Key(c.key), found, position);
        if (c.found.empty()) {
            EXPECT_EQ(status, KeyedStatus::kNoKey) << c.key;
            EXPECT_EQ(position, 0) << c.key;
            // There is no record to read for a key that was not found, so the checks below are
            // skipped.
            continue;
        }
        ASSERT_EQ(status, KeyedStatus::kOk) << c.key;
        EXPECT_EQ(found, Key(c.found)) << c.key;
        EXPECT_EQ(Read(position), records.at(c.found)) << c.key;
    }
    std::string key;
    // Ordinals count from 0 in key order: APPLE, HOT, HOUSE and then the key with C9. So 2 is
    // HOUSE, and 4 is one past the end.
    EXPECT_EQ(file_->KeyAtOrdinal(index_, 2, key), KeyedStatus::kOk);
    EXPECT_EQ(key, Key("HOUSE"));
    EXPECT_EQ(file_->KeyAtOrdinal(index_, 4, key), KeyedStatus::kNoKey);
    EXPECT_EQ(Count(), 4);
}

TEST_F(KeyedFileTest, ChangesKeepRecordsKeysAndCountTogether) {
    std::int64_t hot = 0;
    ASSERT_EQ(Add("HOT", "first", &hot), KeyedStatus::kOk);
    std::int64_t duplicate = 0;
    // The key is refused as a duplicate, and the record that came with it must go as well, or it
    // would stay in the data member with no key leading to it.
    EXPECT_EQ(Add("HOT", "second", &duplicate), KeyedStatus::kExists);
    EXPECT_EQ(duplicate, 0);
    EXPECT_EQ(Count(), 1) << "a refused key adds no record either";
    EXPECT_EQ(Read(hot), "first");

    const std::string text = "rewritten";
    EXPECT_EQ(file_->RewriteRecord(data_, hot, reinterpret_cast<const unsigned char*>(text.data()),
                                   text.size()),
              KeyedStatus::kOk);
    EXPECT_EQ(Read(hot), "rewritten");

    // Both the key and the position are needed, and they must belong together. A mismatch is
    // reported as a missing key, and the record at that position stays.
    EXPECT_EQ(file_->DeleteRecord(data_, index_, Key("HOUSE"), hot), KeyedStatus::kNoKey);
    EXPECT_EQ(Read(hot), "rewritten") << "a key that does not point at the record deletes nothing";
    EXPECT_EQ(file_->DeleteRecord(data_, index_, Key("HOT"), hot), KeyedStatus::kOk);
    EXPECT_EQ(Count(), 0);
    std::vector<unsigned char> bytes;
    EXPECT_EQ(file_->ReadRecord(data_, hot, bytes), KeyedStatus::kNoRecord);

    std::int64_t again = 0;
    ASSERT_EQ(Add("HOT", "", &again), KeyedStatus::kOk);
    // If positions were given out again, a caller who still held the old one would silently read
    // another record instead of getting kNoRecord.
    EXPECT_GT(again, hot) << "positions are not taken again";
    EXPECT_EQ(Read(again), "") << "an empty record";
}

TEST_F(KeyedFileTest, RefusesMalformedRequests) {
    std::int64_t position = 0;
    std::vector<unsigned char> bytes;
    std::string found;
    // The key has five bytes where the index wants eight. Short keys are refused and not filled
    // up, which is why the other tests go through Key.
    EXPECT_EQ(file_->AddRecord(data_, index_, "SHORT", nullptr, 0, position),
              KeyedStatus::kBadArgument);
    // The two members are swapped, so each is of the wrong kind for its argument.
    EXPECT_EQ(file_->AddRecord(index_, data_, Key("A"), nullptr, 0, position),
              KeyedStatus::kBadArgument);
    // Zero is not a position, so it is a bad argument and not merely a record that is missing.
    EXPECT_EQ(file_->ReadRecord(data_, 0, bytes), KeyedStatus::kBadArgument);
    EXPECT_EQ(file_->SearchKey(data_, KeySearch::kFirst, "", found, position),
              KeyedStatus::kBadArgument);
    EXPECT_EQ(file_->KeyAtOrdinal(index_, -1, found), KeyedStatus::kBadArgument);
    std::int64_t member = 0;
    // The name is found in spite of its case, so the refusal is about the kind asked for. An
    // unknown name gets a status of its own on the next line.
    EXPECT_EQ(file_->OpenMember("t.dat", MemberKind::kIndex, member), KeyedStatus::kBadArgument);
    EXPECT_EQ(file_->OpenMember("T.RUL", MemberKind::kData, member), KeyedStatus::kMemberNotFound);
    // A name is taken for both kinds at once: asking for a data member does not get round the
    // index member of that name.
    EXPECT_EQ(file_->CreateMember("t.idx", MemberKind::kData, 0, 0, member), KeyedStatus::kExists)
        << "member names are compared without regard to case";
}

TEST_F(KeyedFileTest, PropertiesKeepTheLastValueWritten) {
    std::string value;
    EXPECT_EQ(file_->GetProperty(data_, 66002, "abbr", value), KeyedStatus::kNoKey);
    EXPECT_EQ(file_->PutProperty(data_, 66002, "abbr", "CF."), KeyedStatus::kOk);
    EXPECT_EQ(file_->PutProperty(data_, 66002, "abbr", "CF.|ETC."), KeyedStatus::kOk);
    // A value is found by number and name together, so the same name under another number must not
    // overwrite it.
    EXPECT_EQ(file_->PutProperty(data_, 66003, "abbr", "other number"), KeyedStatus::kOk);
    EXPECT_EQ(file_->GetProperty(data_, 66002, "abbr", value), KeyedStatus::kOk);
    EXPECT_EQ(value, "CF.|ETC.");
    // Property names are compared exactly, unlike the names of members.
    EXPECT_EQ(file_->GetProperty(data_, 66002, "ABBR", value), KeyedStatus::kNoKey);
    // Properties belong to data members; the index member is refused.
    EXPECT_EQ(file_->PutProperty(index_, 1, "x", "y"), KeyedStatus::kBadArgument);
}

TEST_F(KeyedFileTest, OneConnectionPerFileAndTheDataOutlivesIt) {
    ASSERT_EQ(Add("HOT", "kept"), KeyedStatus::kOk);
    std::shared_ptr<KeyedFile> again;
    ASSERT_EQ(KeyedFile::Open(dir_.Path() + "\\TABLE.KF", false, again), KeyedStatus::kOk);
    // Comparing the pointers shows that it is the same object. Two connections to one file would
    // each keep their own locks and transactions.
    EXPECT_EQ(again, file_) << "another name of the same file shares the connection";
    // Both pointers hold the one connection, so both must be dropped before it closes. Otherwise
    // the open below might be given the old connection, which is not read-only.
    again.reset();
    file_.reset();

    ASSERT_EQ(KeyedFile::Open(dir_ / "table.kf", true, file_), KeyedStatus::kOk);
    EXPECT_TRUE(file_->IsReadOnly());
    ASSERT_EQ(file_->OpenMember("t.dat", MemberKind::kData, data_), KeyedStatus::kOk);
    ASSERT_EQ(file_->OpenMember("t.idx", MemberKind::kIndex, index_), KeyedStatus::kOk);
    std::string found;
    std::int64_t position = 0;
    ASSERT_EQ(file_->SearchKey(index_, KeySearch::kEqual, Key("HOT"), found, position),
              KeyedStatus::kOk);
    EXPECT_EQ(Read(position), "kept");
    // The connection decides, not the request: a change is refused although both members were
    // opened in the ordinary way.
    EXPECT_EQ(Add("NEW", "x"), KeyedStatus::kReadOnly);
    EXPECT_EQ(Count(), 1);
}

TEST_F(KeyedFileTest, AnOpenForUpdateDoesNotShareAReadOnlyConnection) {
    file_.reset();
    std::shared_ptr<KeyedFile> reader;
    ASSERT_EQ(KeyedFile::Open(dir_ / "table.kf", true, reader), KeyedStatus::kOk);
    ASSERT_TRUE(reader->IsReadOnly());
    ASSERT_EQ(KeyedFile::Open(dir_ / "TABLE.KF", false, file_), KeyedStatus::kOk);
    // Sharing here would give a caller who wants to write a connection that refuses changes, so a
    // second one is made while the reader keeps its own.
    EXPECT_NE(file_, reader);
    EXPECT_FALSE(file_->IsReadOnly());
    ASSERT_EQ(file_->OpenMember("T.DAT", MemberKind::kData, data_), KeyedStatus::kOk);
    ASSERT_EQ(file_->OpenMember("T.IDX", MemberKind::kIndex, index_), KeyedStatus::kOk);
    EXPECT_EQ(Add("NEW", "x"), KeyedStatus::kOk);

    std::shared_ptr<KeyedFile> later;
    ASSERT_EQ(KeyedFile::Open(dir_ / "table.kf", true, later), KeyedStatus::kOk);
    // The read-only connection is still open as well, but the one for update is chosen, since it
    // can do what a reader needs.
    EXPECT_EQ(later, file_) << "a reader shares the connection for update";
}

TEST_F(KeyedFileTest, DeletingARecordReleasesItsLock) {
    std::int64_t position = 0;
    ASSERT_EQ(Add("HOT", "x", &position), KeyedStatus::kOk);
    ASSERT_EQ(file_->LockRecord(data_, position), KeyedStatus::kOk);
    ASSERT_TRUE(file_->HoldsRecordLock(position));
    // The wrong key makes the delete fail after the lock was taken. The caller still has the
    // record, so it must keep the lock too.
    EXPECT_EQ(file_->DeleteRecord(data_, index_, Key("HOUSE"), position), KeyedStatus::kNoKey);
    EXPECT_TRUE(file_->HoldsRecordLock(position)) << "a refused delete keeps the lock";
    EXPECT_EQ(file_->DeleteRecord(data_, index_, Key("HOT"), position), KeyedStatus::kOk);
    EXPECT_FALSE(file_->HoldsRecordLock(position));
    // The lock went with the record, so a caller that unlocks after a delete must expect this
    // status and not take it for an error in its own counting.
    EXPECT_EQ(file_->UnlockRecord(data_, position), KeyedStatus::kNotLocked);

    std::int64_t unlocked = 0;
    ASSERT_EQ(Add("COLD", "y", &unlocked), KeyedStatus::kOk);
    EXPECT_EQ(file_->DeleteRecord(data_, index_, Key("COLD"), unlocked), KeyedStatus::kOk)
        << "a record without a lock is deleted as well";
}

TEST_F(KeyedFileTest, TheFileLockNestsAndCommitsOnTheLastUnlock) {
    EXPECT_EQ(file_->Unlock(), KeyedStatus::kNotLocked);
    ASSERT_EQ(file_->Lock(), KeyedStatus::kOk);
    // The second Lock only adds a level, so two Unlock calls are needed before the changes are
    // committed.
    ASSERT_EQ(file_->Lock(), KeyedStatus::kOk);
    ASSERT_EQ(Add("HOT", "in the transaction"), KeyedStatus::kOk);
    // Only the refused add is rolled back. If it undid the whole transaction, the first HOT would
    // be lost and the count at the end would be 0.
    EXPECT_EQ(Add("HOT", "refused"), KeyedStatus::kExists)
        << "a failed change inside the transaction undoes only itself";
    EXPECT_EQ(file_->Unlock(), KeyedStatus::kOk);
    EXPECT_EQ(file_->Unlock(), KeyedStatus::kOk);
    // The level does not fall below zero: an Unlock too many is reported and does not spoil the
    // next Lock.
    EXPECT_EQ(file_->Unlock(), KeyedStatus::kNotLocked);
    // Closing and opening again makes the count come from the file and not from the state of the
    // old connection.
    file_.reset();

    ASSERT_EQ(KeyedFile::Open(dir_ / "table.kf", false, file_), KeyedStatus::kOk);
    ASSERT_EQ(file_->OpenMember("T.IDX", MemberKind::kIndex, index_), KeyedStatus::kOk);
    EXPECT_EQ(Count(), 1);
}

TEST_F(KeyedFileTest, ClosingWithTheLockHeldKeepsWhatWasWritten) {
    ASSERT_EQ(file_->Lock(), KeyedStatus::kOk);
    ASSERT_EQ(Add("HOT", "x"), KeyedStatus::kOk);
    // Dropping the last pointer closes the file one Unlock short. The open transaction is
    // committed at that point and not rolled back, so the record is there afterwards.
    file_.reset();
    ASSERT_EQ(KeyedFile::Open(dir_ / "table.kf", false, file_), KeyedStatus::kOk);
    ASSERT_EQ(file_->OpenMember("T.IDX", MemberKind::kIndex, index_), KeyedStatus::kOk);
    EXPECT_EQ(Count(), 1);
}

TEST_F(KeyedFileTest, AFileThatLostATableAnswersCorruptWhereItIsNeeded) {
    std::int64_t position = 0;
    ASSERT_EQ(Add("HOT", "hot", &position), KeyedStatus::kOk);
    // The connection is closed before SQLite is used directly, so that the table is dropped behind
    // the back of KeyedFile, with nothing of its own still open.
    file_.reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir_ / "table.kf").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "DROP TABLE lv_key", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    // The open succeeds and so do the members, because the loss shows only when keys are needed.
    // Reading a record by its position does not touch the lost table.
    ASSERT_EQ(KeyedFile::Open(dir_ / "table.kf", false, file_), KeyedStatus::kOk);
    ASSERT_EQ(file_->OpenMember("T.DAT", MemberKind::kData, data_), KeyedStatus::kOk);
    ASSERT_EQ(file_->OpenMember("T.IDX", MemberKind::kIndex, index_), KeyedStatus::kOk);
    EXPECT_EQ(Read(position), "hot");
    std::string found;
    std::int64_t at = 0;
    // Asked twice so that the second call is seen to fail in the same way, whatever the first one
    // left behind.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(file_->SearchKey(index_, KeySearch::kEqual, Key("HOT"), found, at),
                  KeyedStatus::kCorrupt);
    }
    // An add needs the key table as well as the record, so it fails as a whole, and the records
    // already there can still be read.
    EXPECT_EQ(Add("HOUSE", "house"), KeyedStatus::kCorrupt);
    EXPECT_EQ(Read(position), "hot");
}

TEST(KeyedFileOpenTest, RefusesFilesThatAreNotKeyedFiles) {
    TempDirectory dir;
    dir.Write("text.kf", "This is not a database, it is just some text long enough to tell.");
    dir.Write("empty.kf", "");
    ::mkdir((dir / "folder.kf").c_str(), 0755);
    struct Case {
        std::string name;
        KeyedStatus status;
    };
    // SQLite itself takes a file of no length for a new, empty database, so empty.kf shows that
    // KeyedFile asks for more than that. A folder exists but cannot be opened as a file, hence a
    // status apart from the missing name.
    const Case cases[] = {
        {"text.kf", KeyedStatus::kNotKeyedFile},
        {"empty.kf", KeyedStatus::kNotKeyedFile},
        {"missing.kf", KeyedStatus::kFileNotFound},
        {"folder.kf", KeyedStatus::kCantOpen},
    };
    for (const Case& c : cases) {
        std::shared_ptr<KeyedFile> file;
        EXPECT_EQ(KeyedFile::Open(dir / c.name, false, file), c.status) << c.name;
        // The pointer stays null after a failure, so a caller cannot go on with a half-opened
        // file.
        EXPECT_EQ(file, nullptr) << c.name;
    }
    std::shared_ptr<KeyedFile> file;
    // Create does not open or overwrite what is there, and it finds the name in any case: text.kf
    // and the folder both stand in the way.
    EXPECT_EQ(KeyedFile::Create(dir / "TEXT.KF", file), KeyedStatus::kExists);
    EXPECT_EQ(KeyedFile::Create(dir / "FOLDER.KF", file), KeyedStatus::kExists);
    // The directories on the way are not made, so a missing parent is reported as a file not
    // found.
    EXPECT_EQ(KeyedFile::Create(dir / "no/such/dir.kf", file), KeyedStatus::kFileNotFound);
}

} // namespace
