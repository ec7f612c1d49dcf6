/*
 * Checks that SeekAndRead ends in the same state as a positioning call followed by ReadRecord, and
 * that reads and writes behave inside nested file locks. Run makes one move from a known start and
 * turns its result into a string, so that two ways of making the move can be compared as a whole.
 * The lock tests change data through table_ and look at it through other_, which has a record
 * object of its own, to see what was committed.
 */
#include "dictionary/isam_table.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "dictionary/tests/text_record.h"
#include "platform/tests/temp_directory.h"

namespace {

using Seek = CIsamTable::Seek;

// A container "ENSP.CDS" whose table holds APPLE, HOT and HOUSE, and a second
// table object on the same files.
class IsamTableReadTest : public ::testing::Test {
protected:
    void SetUp() override {
        table_ = std::make_unique<CIsamTable>(-1, "", "", &record_, EmptyTablePropertyList());
        ASSERT_TRUE(table_->Create(Name("ENSP.CDS"), Name("ENSP.CDD"), Name("ENSP.CDI"), 1));
        // Written out of key order on purpose; the moves below follow the sorted order APPLE, HOT,
        // HOUSE.
        for (const char* key : {"HOUSE", "APPLE", "HOT"}) {
            Write(*table_, record_, key, std::string("text of ") + key);
        }
        other_ = std::make_unique<CIsamTable>(Name("ENSP.CDS"), Name("ENSP.CDD"), Name("ENSP.CDI"),
                                              &other_record_, EmptyTablePropertyList());
        ASSERT_TRUE(other_->IsOpen());
    }

    CDynString Name(const char* file) const { return (dir_.Path() + "\\" + file).c_str(); }

    static void Write(CIsamTable& table, TextRecord& record, const char* key,
                      const std::string& text) {
        record.Set(key, text);
        table.WriteRecord();
        ASSERT_EQ(table.GetStatus(), 0) << key;
    }

    // "status key text" of where a table stands and what it read.
    static std::string Outcome(const CIsamTable& table, const TextRecord& record) {
        return std::to_string(table.GetStatus()) + " " + table.GetCurrentKey().GetStr() + " " +
               record.Text();
    }

    // Places the table where a case starts: FindExact of `start` (found or
    // not, the key buffer holds it).
    static void StartAt(CIsamTable& table, const char* start) {
        // The find may fail, as it does for HOTEL, and that is wanted: the key buffer then holds
        // HOTEL, and a step to the next key leads to HOUSE. Its status is cleared so that it
        // cannot pass for the result of the move.
        table.FindExact(start);
        table.SetStatus(0);
    }

    // The outcome of `seek`, made by `move` from `start`, then of one step on.
    template <typename Move> std::string Run(const char* start, Move move) {
        StartAt(*table_, start);
        // With the record emptied, a move that reads nothing shows an empty text and not one left
        // over from an earlier case.
        record_.Set("", "");
        move();
        const std::string outcome = Outcome(*table_, record_);
        // The extra step shows the key buffer, which Outcome cannot see. Two moves could end on
        // the same current key and still go on to different ones.
        table_->NextKey();
        return outcome + " | " + std::to_string(table_->GetStatus()) + " " +
               table_->GetCurrentKey().GetStr();
    }

    TempDirectory dir_;
    TextRecord record_;
    std::unique_ptr<CIsamTable> table_;
    TextRecord other_record_;
    std::unique_ptr<CIsamTable> other_;
};

TEST_F(IsamTableReadTest, SeekAndReadEndsAsPositioningAndReadingApart) {
    // The rows cover a hit, a miss and both ends. HOTEL lies between HOT and HOUSE, so kAtOrBefore
    // stands on HOT; AAA comes before every key and falls to the first, APPLE. A step on from
    // HOUSE or back from APPLE leaves the table.
    const struct {
        const char* start;
        Seek seek;
        const char* key;
    } cases[] = {
        {"APPLE", Seek::kExact, "HOT"},
        {"APPLE", Seek::kExact, "HOTEL"},
        {"APPLE", Seek::kAtOrBefore, "HOTEL"},
        {"HOUSE", Seek::kAtOrBefore, "AAA"},
        {"APPLE", Seek::kNext, ""},
        {"HOTEL", Seek::kNext, ""},
        {"HOUSE", Seek::kNext, ""},
        {"APPLE", Seek::kPrevious, ""},
        {"HOUSE", Seek::kPrevious, ""},
    };
    for (const auto& c : cases) {
        const std::string apart = Run(c.start, [&] {
            switch (c.seek) {
            case Seek::kExact:
                table_->FindExact(c.key);
                break;
            case Seek::kAtOrBefore:
                table_->FindKey(c.key);
                break;
            case Seek::kNext:
                table_->NextKey();
                break;
            case Seek::kPrevious:
                table_->PrevKey();
                break;
            }
            // A read after a failed move would take the record the table still stood on and could
            // replace the status of the move, so the read is made only on success.
            if (table_->GetStatus() == 0) {
                table_->ReadRecord();
            }
        });
        const std::string together = Run(c.start, [&] { table_->SeekAndRead(c.seek, c.key); });
        EXPECT_EQ(together, apart) << c.start << " " << c.key;
    }
}

TEST_F(IsamTableReadTest, SeekAndReadOnAnEmptyTable) {
    TextRecord record;
    CIsamTable empty(-1, "", "", &record, EmptyTablePropertyList());
    ASSERT_TRUE(empty.Create(Name("EMPTY.CDS"), Name("EMPTY.CDD"), Name("EMPTY.CDI"), 0));
    // An empty table does not answer alike for all moves: an exact seek misses, a step back meets
    // the start, and the other two meet the end.
    const std::pair<Seek, std::int32_t> cases[] = {
        {Seek::kExact, TBL_RECNOTFOUND},
        {Seek::kAtOrBefore, TBL_ENDOFTABLE},
        {Seek::kNext, TBL_ENDOFTABLE},
        {Seek::kPrevious, TBL_STARTOFTABLE},
    };
    for (const auto& [seek, status] : cases) {
        empty.SeekAndRead(seek, "HOT");
        EXPECT_EQ(empty.GetStatus(), status);
    }
}

TEST_F(IsamTableReadTest, AWriteInsideAReadLockTakesTheWriteAndReadsOnAfterIt) {
    ASSERT_TRUE(table_->LockFileForReading());
    EXPECT_FALSE(table_->IsWriting());
    // The write takes a write level of its own inside the read level and commits it at once, which
    // is why other_ sees the new text while table_ still holds its read lock.
    Write(*table_, record_, "HOT", "changed");
    EXPECT_FALSE(table_->IsWriting()) << "the write's own level committed";
    other_->SeekAndRead(Seek::kExact, "HOT");
    EXPECT_EQ(other_record_.Text(), "changed");
    table_->SeekAndRead(Seek::kExact, "HOT");
    EXPECT_EQ(record_.Text(), "changed") << "the read level reads after the commit";
    table_->UnlockFile();
    EXPECT_EQ(table_->GetStatus(), 0);
    // One unlock balanced the one read lock. The second finds nothing to release, so the write
    // left no extra level behind.
    table_->UnlockFile();
    EXPECT_EQ(table_->GetStatus(), TBL_DATA_WASNT_LOCKED);
}

TEST_F(IsamTableReadTest, AnAbandonedWriteIsUndoneWithItsRecordLocks) {
    // Two levels are open from here. AbandonFile ends the inner one and marks the whole write, and
    // the UnlockFile after it ends the outer one, where the changes are undone and not committed.
    ASSERT_TRUE(table_->LockFile());
    ASSERT_TRUE(table_->LockFile());
    EXPECT_TRUE(table_->IsWriting());
    Write(*table_, record_, "HOT", "changed");
    Write(*table_, record_, "NEW", "new");
    table_->FindExact("HOUSE");
    table_->LockRecord();
    ASSERT_EQ(table_->GetStatus(), 0);
    table_->AbandonFile();
    EXPECT_TRUE(table_->IsWriting()) << "an inner level only marks the write";
    table_->UnlockFile();
    EXPECT_EQ(table_->GetStatus(), 0);
    EXPECT_FALSE(table_->IsWriting());

    // The replaced record has its old text again and the added one is gone, so both kinds of
    // change were undone.
    other_->SeekAndRead(Seek::kExact, "HOT");
    EXPECT_EQ(other_record_.Text(), "text of HOT");
    other_->FindExact("NEW");
    EXPECT_EQ(other_->GetStatus(), TBL_RECNOTFOUND);
    EXPECT_EQ(table_->Count(), 3);

    table_->FindExact("HOUSE");
    table_->UnlockRecord();
    EXPECT_EQ(table_->GetStatus(), TBL_DATA_WASNT_LOCKED)
        << "the record locks of the abandoned write were released";
}

} // namespace
