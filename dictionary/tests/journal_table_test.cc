/*
 * Checks how the previous state of a changed dictionary entry is put into a journal under a key
 * made of root key and time stamp, and how the records of unfinished changes are kept or dropped.
 * The stamp arithmetic is tested with fixed times. The table tests work in a temporary directory,
 * mostly through a journal whose clock they set. Where keys or bytes matter, they end the journal
 * object first and then read its three files back through a separate CIsamTable.
 */
#include "dictionary/journal_table.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "dictionary/journal_record.h"
#include "dictionary/journal_stamp.h"
#include "dictionary/record_digest.h"
#include "dictionary/table_status.h"
#include "dictionary/tests/entry_record_io.h"
#include "platform/tests/temp_directory.h"

namespace {

TEST(JournalStampTest, CountsHundredsOfNanosecondsThroughADouble) {
    // Stamps keep 32 bits, so they start over after 2^32 units of 100 ns, about 429 seconds: the
    // 2024 rows are smaller than the 1999 row, and the order of stamps is not the order of time.
    // One millisecond is 10000 units, as the two rows for 1 January 2024 show. The last two rows
    // lie 20000 units apart but their stamps differ by 20032, since each is rounded to a multiple
    // of 32.
    const struct {
        CLocalTime time;
        std::uint32_t stamp;
    } cases[] = {
        {{1601, 1, 1, 0, 0, 0, 0}, 3098940736u},
        {{1999, 12, 31, 23, 59, 59, 999}, 3726847536u},
        {{2024, 1, 1, 0, 0, 0, 0}, 792712512u},
        {{2024, 1, 1, 0, 0, 0, 1}, 792722512u},
        {{2024, 2, 29, 12, 34, 56, 789}, 1822200208u},
        // Beyond 2^57 units the double keeps every 32nd count only.
        {{2100, 6, 15, 8, 9, 10, 1}, 3694760768u},
        {{2100, 6, 15, 8, 9, 10, 3}, 3694780800u},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JournalStamp(c.time), c.stamp) << c.time.year << "-" << c.time.month;
    }
    // The text is padded on the left to ten characters, the digits of the largest 32-bit number.
    // Blanks sort before digits, so texts sort as their numbers do.
    EXPECT_STREQ(JournalStampText(5).GetStr(), "         5");
    EXPECT_STREQ(JournalStampText(4294967295u).GetStr(), "4294967295");
}

// Reads the real clock, so only ranges can be checked. A machine whose clock is set before 2024
// fails here.
TEST(JournalStampTest, TheClockGivesAPlausibleLocalTime) {
    const CLocalTime now = CurrentLocalTime();
    EXPECT_GE(now.year, 2024);
    EXPECT_TRUE(now.month >= 1 && now.month <= 12);
    EXPECT_TRUE(now.day >= 1 && now.day <= 31);
    EXPECT_TRUE(now.millisecond >= 0 && now.millisecond <= 999);
}

// A journal whose clock the test sets.
class FixedStampJournal : public CJournalTable {
public:
    using CJournalTable::CJournalTable;
    // Stays the same between changes unless a test sets it, so two changes to one word ask for the
    // same key.
    std::uint32_t stamp = 1234567890;

protected:
    std::uint32_t CurrentStamp() const override { return stamp; }
};

// The bytes of each record as the table stores them.
class RawRecord : public CTableRecord {
public:
    unsigned char* Reserve(std::uint32_t length) override {
        // Unpack is given no length, so the size asked for here is kept for it.
        size_ = length;
        return CTableRecord::Reserve(length);
    }
    // The table adds two zero bytes to what it stored.
    void Unpack() override { bytes = std::string(reinterpret_cast<char*>(Buffer()), size_ - 2); }
    CDynString GetKey() override { return key_; }
    void SetKey(CDynString key) override { key_ = key; }

    std::string bytes;

private:
    std::uint32_t size_ = 0;
};

class JournalTableTest : public ::testing::Test {
protected:
    CDynString Path() const { return (dir_.Path() + "\\ENSP").c_str(); }
    bool ContainerExists() const { return std::filesystem::exists(dir_ / "ENSP.CJS"); }

    static CSimpleWordRef Word(const char* root, std::uint8_t partOfSpeech = 1) {
        return MakeTestWord(kLangEnglish, {{.root = root, .partOfSpeech = partOfSpeech}});
    }

    // Records `word` as the state before a change that deletes its
    // headword; earlier writers' pending records are resolved as changes
    // that were made.
    static bool Record(CJournalTable& journal, const CSimpleWordRef& word) {
        // The digest stored with the record and the one the callback gives are both
        // kNoRecordDigest. They agree whatever the key, so an older pending record is kept, not
        // dropped.
        return journal.RecordChange(word, word.GetRootKey(), kNoRecordDigest,
                                    [](const CDynString&, std::uint64_t& digest) {
                                        digest = kNoRecordDigest;
                                        return true;
                                    });
    }

    std::unique_ptr<FixedStampJournal> Journal() {
        auto journal = std::make_unique<FixedStampJournal>(Path(), kLangEnglish, kLangSpanish);
        // Missing files are no error at this point; they are made by the first recorded change.
        EXPECT_EQ(journal->GetStatus(), 0);
        return journal;
    }

    // Key and bytes of every record, in key order.
    std::vector<std::pair<std::string, std::string>> Records() {
        RawRecord raw;
        // Opens the files independently of the journal class, with RawRecord in place of the
        // journal's own record type, so the stored bytes are seen unparsed.
        CIsamTable table(Path() + ".CJS", Path() + ".CJD", Path() + ".CJI", &raw,
                         EmptyTablePropertyList());
        EXPECT_TRUE(table.IsOpen()) << table.GetStatus();
        std::vector<std::pair<std::string, std::string>> records;
        // Stepping behind the last record sets a nonzero status, which ends the loop.
        for (table.FirstKey(); table.GetStatus() == 0; table.NextKey()) {
            table.ReadRecord();
            records.emplace_back(table.GetCurrentKey().GetStr(), raw.bytes);
        }
        return records;
    }

    // The part of speech of the first entry of the record under `key`.
    int PartOfSpeechAt(const std::string& key) {
        CJournalRecord record(kLangEnglish, kLangSpanish);
        CIsamTable table(Path() + ".CJS", Path() + ".CJD", Path() + ".CJI", &record,
                         EmptyTablePropertyList());
        table.FindExact(key.c_str());
        table.ReadRecord();
        EXPECT_EQ(table.GetStatus(), 0);
        CSimpleWordRef word;
        record.GetObject(word);
        // -1 stands for a record without entries, which no expected part of speech equals.
        return word.GetEntryCount() == 0 ? -1 : word.GetEntryAt(0).GetPartOfSpeech();
    }

    // The test framework builds a new fixture for each test, so no journal is carried over from
    // one test to the next.
    TempDirectory dir_;
};

TEST_F(JournalTableTest, TheFirstChangeCreatesTheContainerWithOneRecord) {
    // A journal whose files were deleted.
    Record(*Journal(), Word("house"));
    ASSERT_TRUE(ContainerExists());
    std::filesystem::remove(dir_ / "ENSP.CJS");

    auto journal = Journal();
    // Creating the journal object does not make the container; RecordChange below does.
    EXPECT_FALSE(journal->GetTable()->IsOpen());
    journal->stamp = 987654;
    ASSERT_TRUE(Record(*journal, Word("house")));
    EXPECT_EQ(journal->GetStatus(), 0);
    EXPECT_TRUE(ContainerExists());
    journal.reset();

    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    // Six digits are padded with four blanks to ten, which gives a key of 5 + 10 = 15 characters.
    const std::string key = "HOUSE    987654";
    EXPECT_EQ(records[0].first, key);
    // The entry record's key area: the key's length, the key, zeros to 40.
    const std::string& bytes = records[0].second;
    ASSERT_GT(bytes.size(), 42u);
    EXPECT_EQ(bytes[0], static_cast<char>(key.size()));
    // 15 characters of key and 25 zeros fill bytes 1 to 40, so the entry count follows at byte 41.
    EXPECT_EQ(bytes.substr(1, 40), key + std::string(40 - key.size(), '\0'));
    EXPECT_EQ(bytes[41], 1) << "one entry";
}

TEST_F(JournalTableTest, ChangesWithinOneStampAreAllKept) {
    auto journal = Journal();
    // The clock stands still for three changes, so the second and third find their key taken and
    // move on to the next free number, 1234567891 and 1234567892. The parts of speech 1 to 4 tell
    // the records apart afterwards.
    ASSERT_TRUE(Record(*journal, Word("house", 1)));
    ASSERT_TRUE(Record(*journal, Word("house", 2)));
    ASSERT_TRUE(Record(*journal, Word("house", 3)));
    journal->stamp = 1234567999;
    ASSERT_TRUE(Record(*journal, Word("house", 4)));
    journal.reset();

    std::vector<std::string> keys;
    for (const auto& record : Records()) {
        keys.push_back(record.first);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"HOUSE1234567890", "HOUSE1234567891",
                                              "HOUSE1234567892", "HOUSE1234567999"}));
    EXPECT_EQ(PartOfSpeechAt("HOUSE1234567890"), 1);
    EXPECT_EQ(PartOfSpeechAt("HOUSE1234567891"), 2);
    EXPECT_EQ(PartOfSpeechAt("HOUSE1234567892"), 3);
    EXPECT_EQ(PartOfSpeechAt("HOUSE1234567999"), 4);
}

TEST_F(JournalTableTest, ALongRootKeyIsCutBeforeTheStamp) {
    auto journal = Journal();
    // This root key has 29 characters and fits whole. The next has 30 and loses its last S, so
    // that the ten characters of the stamp still fit: 29 + 10 = 39.
    ASSERT_TRUE(Record(*journal, Word("antidisestablishmentarianisms")));
    ASSERT_TRUE(Record(*journal, Word("antidisestablishmentarianismus")));
    journal.reset();

    const auto records = Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].first, "ANTIDISESTABLISHMENTARIANISMS1234567890");
    EXPECT_EQ(records[1].first, "ANTIDISESTABLISHMENTARIANISMU1234567890");
    EXPECT_EQ(records[1].first.size(), 39u);
}

TEST_F(JournalTableTest, AnExistingJournalOpensAndGrows) {
    Record(*Journal(), Word("house"));
    auto journal = Journal();
    EXPECT_TRUE(journal->GetTable()->IsOpen());
    // A stamp of two digits gets eight blanks in front, hence the wide gap in the second key.
    journal->stamp = 42;
    // The first journal ended without settling its record. The callback in Record confirms that
    // change, so the HOUSE record is still there afterwards.
    ASSERT_TRUE(Record(*journal, Word("mouse")));
    journal.reset();
    const auto records = Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].first, "HOUSE1234567890");
    EXPECT_EQ(records[1].first, "MOUSE        42");
}

// The digests a dictionary's records have now, for resolving pending
// records; a key that is not listed cannot be read.
CJournalTable::CurrentDigest DigestsNow(std::map<std::string, std::uint64_t> digests) {
    // The map is captured by value because the callback outlives this function's parameter.
    return [digests](const CDynString& key, std::uint64_t& digest) {
        const auto found = digests.find(key.GetStr());
        if (found == digests.end()) {
            return false;
        }
        digest = found->second;
        return true;
    };
}

TEST_F(JournalTableTest, ARecordStaysPendingUntilItsChangeIsSettled) {
    auto journal = Journal();
    // 77 is the digest the dictionary's record has once the change is made. The empty map answers
    // for no key, and recording succeeds all the same.
    ASSERT_TRUE(journal->RecordChange(Word("house"), "HOUSE", 77, DigestsNow({})));
    EXPECT_TRUE(journal->HasPending());
    journal->Settle(true);
    EXPECT_FALSE(journal->HasPending());

    // A change that failed takes its record with it.
    journal->stamp = 42;
    ASSERT_TRUE(journal->RecordChange(Word("mouse"), "MOUSE", 88, DigestsNow({})));
    // Settling with false removes the MOUSE record just written; the HOUSE record, settled before,
    // is not touched.
    journal->Settle(false);
    EXPECT_FALSE(journal->HasPending());
    journal.reset();
    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].first, "HOUSE1234567890");
}

TEST_F(JournalTableTest, TheRecordsAWriterLeftPendingFollowTheDictionary) {
    {
        // A writer that ends before its changes are settled.
        auto writer = Journal();
        ASSERT_TRUE(writer->RecordChange(Word("house"), "HOUSE", 77, DigestsNow({})));
        writer->stamp = 42;
        // kNoRecordDigest as the digest after the change means that the change deletes the
        // headword.
        ASSERT_TRUE(writer->RecordChange(Word("mouse"), "MOUSE", kNoRecordDigest, DigestsNow({})));
        writer->stamp = 43;
        ASSERT_TRUE(writer->RecordChange(Word("louse"), "LOUSE", 99, DigestsNow({})));
    }
    auto journal = Journal();
    // What cannot be read stays pending.
    EXPECT_FALSE(journal->ResolvePending(DigestsNow({{"HOUSE", 77}})));
    EXPECT_TRUE(journal->HasPending());
    // House and mouse were changed as recorded; louse was not.
    EXPECT_TRUE(journal->ResolvePending(
        DigestsNow({{"HOUSE", 77}, {"MOUSE", kNoRecordDigest}, {"LOUSE", 5}})));
    EXPECT_EQ(journal->GetStatus(), 0);
    EXPECT_FALSE(journal->HasPending());
    journal.reset();
    std::vector<std::string> keys;
    for (const auto& record : Records()) {
        keys.push_back(record.first);
    }
    // LOUSE was to have digest 99 but has 5, so its change never reached the dictionary and its
    // journal record is dropped.
    EXPECT_EQ(keys, (std::vector<std::string>{"HOUSE1234567890", "MOUSE        42"}));
}

TEST_F(JournalTableTest, AContainerThatCannotBeMadeIsReported) {
    // The journal's container name is taken by a directory.
    std::filesystem::create_directory(dir_ / "ENSP.CJS");
    CJournalTable journal(Path(), kLangEnglish, kLangSpanish);
    EXPECT_FALSE(Record(journal, Word("house")));
    // The failure shows in the journal's own status while its table still reports 0, so callers
    // must ask the journal.
    EXPECT_NE(journal.GetStatus(), 0);
    EXPECT_EQ(journal.GetTable()->GetStatus(), 0);
}

} // namespace
