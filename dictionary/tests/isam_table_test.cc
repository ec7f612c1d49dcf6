/*
 * Exercises the operations of a table: moving, reading, writing, deleting, answering a key by its
 * ordinal, and locking. A table keeps a current record with its key, and also a key buffer from
 * which the next step starts; a failed FindExact changes only the buffer, and several tests tell
 * the two apart that way. Data passes through the record object given at construction: WriteRecord
 * packs it and ReadRecord fills it. Results come back through GetStatus, and reading needs an
 * earlier move or write that left the table on a record.
 */
#include "dictionary/isam_table.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "dictionary/tests/text_record.h"
#include "platform/tests/temp_directory.h"

namespace {

// A dictionary-like container "ENSP.CDS" whose table holds APPLE, HOT and
// HOUSE.
class IsamTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        table_ = std::make_unique<CIsamTable>(-1, "", "", &record_, EmptyTablePropertyList());
        ASSERT_TRUE(table_->Create(Name("ENSP.CDS"), Name("ENSP.CDD"), Name("ENSP.CDI"), 1))
            << table_->GetStatus();
        for (const char* key : {"HOUSE", "APPLE", "HOT"}) {
            Write(key, std::string("text of ") + key);
        }
    }

    CDynString Name(const char* file) const { return (dir_.Path() + "\\" + file).c_str(); }

    void Write(const CDynString& key, const std::string& text) {
        // The key comes from the record object and not from the table's position, so no move is
        // needed before a write. Afterwards the table stands on the record written.
        record_.Set(key, text);
        table_->WriteRecord();
        ASSERT_EQ(table_->GetStatus(), 0) << key.GetStr();
    }

    // Reads the record the table stands on; its text.
    std::string Read() {
        // The read replaces what record_ held, so a record prepared for a write or a delete has to
        // be set after this call.
        table_->ReadRecord();
        EXPECT_EQ(table_->GetStatus(), 0);
        return record_.Text();
    }

    std::string Current() const { return table_->GetCurrentKey().GetStr(); }

    TempDirectory dir_;
    TextRecord record_;
    std::unique_ptr<CIsamTable> table_;
};

TEST_F(IsamTableTest, FindKeyStandsOnTheKeyOrTheOneBeforeIt) {
    // A key that sorts before every stored one has nothing before it, so AAA and the empty key
    // fall forward to APPLE. HOTEL falls back to HOT, and ZZZ to the last key, HOUSE.
    const std::pair<const char*, const char*> cases[] = {
        {"HOT", "HOT"}, {"HOTEL", "HOT"}, {"AAA", "APPLE"}, {"ZZZ", "HOUSE"}, {"", "APPLE"},
    };
    for (const auto& [sought, found] : cases) {
        table_->FindKey(sought);
        ASSERT_EQ(table_->GetStatus(), 0) << sought;
        EXPECT_EQ(Current(), found) << sought;
        EXPECT_EQ(Read(), std::string("text of ") + found) << sought;
    }
}

TEST_F(IsamTableTest, FindExactKeepsTheSoughtKeyForTheNextStep) {
    table_->FindExact("HOT");
    EXPECT_EQ(table_->GetStatus(), 0);
    EXPECT_EQ(Read(), "text of HOT");

    table_->FindExact("HOTX");
    EXPECT_EQ(table_->GetStatus(), TBL_RECNOTFOUND);
    EXPECT_EQ(Current(), "HOT") << "the current key stays";
    table_->NextKey();
    EXPECT_EQ(table_->GetStatus(), 0);
    EXPECT_EQ(Current(), "HOUSE");

    // HOTX sorts between HOT and HOUSE, and the step back starts from it, so it lands on HOT. A
    // step from the current key, which is HOT already, would have given APPLE.
    table_->FindExact("HOTX");
    table_->PrevKey();
    EXPECT_EQ(table_->GetStatus(), 0);
    EXPECT_EQ(Current(), "HOT");
}

TEST_F(IsamTableTest, SteppingPastEitherEndKeepsPositionAndKey) {
    table_->LastKey();
    ASSERT_EQ(Current(), "HOUSE");
    // The failed step must leave the key buffer alone as well. Had it moved past the end, the
    // PrevKey below would answer HOUSE again instead of HOT.
    table_->NextKey();
    EXPECT_EQ(table_->GetStatus(), TBL_ENDOFTABLE);
    EXPECT_EQ(Current(), "HOUSE");
    EXPECT_EQ(Read(), "text of HOUSE");
    table_->PrevKey();
    EXPECT_EQ(Current(), "HOT") << "the step starts from where the table stood";

    table_->FirstKey();
    ASSERT_EQ(Current(), "APPLE");
    table_->PrevKey();
    EXPECT_EQ(table_->GetStatus(), TBL_STARTOFTABLE);
    EXPECT_EQ(Current(), "APPLE");
    EXPECT_EQ(Read(), "text of APPLE");
    table_->NextKey();
    EXPECT_EQ(Current(), "HOT");
}

TEST_F(IsamTableTest, KeysAreCutToFortyAndPaddedWithBlanks) {
    // Of the 45 characters 40 are kept, so the sought key that ends in OTHER is cut to the same 40
    // and finds the record.
    const std::string long_key(45, 'K');
    Write(long_key.c_str(), "long");
    EXPECT_EQ(Current(), long_key.substr(0, 40));
    table_->FindExact(long_key.substr(0, 40).c_str());
    EXPECT_EQ(table_->GetStatus(), 0);
    EXPECT_EQ(Read(), "long");
    table_->FindExact((long_key.substr(0, 40) + "OTHER").c_str());
    EXPECT_EQ(table_->GetStatus(), 0) << "keys that agree in 40 characters are one key";

    // The current key is shown without its blanks and so cannot be used to find this record again:
    // "AB" is another key than the stored "  AB".
    Write("  AB", "blanks");
    table_->FindExact("  AB");
    EXPECT_EQ(table_->GetStatus(), 0);
    EXPECT_EQ(Current(), "AB") << "blanks are trimmed from the current key";
    table_->FindExact("AB");
    EXPECT_EQ(table_->GetStatus(), TBL_RECNOTFOUND) << "leading blanks are part of the key";
}

TEST_F(IsamTableTest, WritingAPresentKeyReplacesItsRecord) {
    Write("HOT", "replaced");
    EXPECT_EQ(table_->Count(), 3);
    table_->FindExact("HOT");
    EXPECT_EQ(Read(), "replaced");

    // HOTEL is new, so the count goes from 3 to 4, while rewriting HOT above left it at 3.
    Write("HOTEL", "new");
    EXPECT_EQ(table_->Count(), 4);
    EXPECT_EQ(Current(), "HOTEL");
    EXPECT_EQ(Read(), "new") << "the table stands on the record it wrote";
}

TEST_F(IsamTableTest, AFailedWriteLeavesTheOldRecord) {
    table_->FindExact("HOT");
    // The record is filled before the failure is armed, so the allocation that fails belongs to
    // WriteRecord.
    record_.Set("HOT", std::string(64, 'x'));
    FailNextHeapAllocations(1);
    table_->WriteRecord();
    EXPECT_EQ(table_->GetStatus(), TBL_MEMORY);
    EXPECT_EQ(record_.GetStatus(), 0) << "the table took the record's status";
    table_->FindExact("HOT");
    EXPECT_EQ(Read(), "text of HOT");
    EXPECT_EQ(table_->Count(), 3);
}

// A record whose packing files it under another key.
class KeyChangingRecord : public TextRecord {
public:
    // WriteRecord packs the record while writing, so the key it had before packing and the key
    // after it differ here.
    void Pack() override {
        TextRecord::Pack();
        SetKey("OTHER");
    }
};

TEST_F(IsamTableTest, AWriteWhosePackingChangesTheKeyIsRefused) {
    KeyChangingRecord changing;
    CIsamTable table(Name("ENSP.CDS"), Name("ENSP.CDD"), Name("ENSP.CDI"), &changing,
                     EmptyTablePropertyList());
    ASSERT_TRUE(table.IsOpen());
    // HOT is already stored and HOTEL is not, so both replacing and adding are tried; each must be
    // refused.
    for (const char* key : {"HOT", "HOTEL"}) {
        changing.Set(key, "changed");
        table.WriteRecord();
        EXPECT_EQ(table.GetStatus(), TBL_BAD_WRITE_PARAMETERS) << key;
    }
    table_->FindExact("HOT");
    EXPECT_EQ(Read(), "text of HOT");
    // Nothing may be left under the key asked for, nor under the one that packing set.
    for (const char* key : {"HOTEL", "OTHER"}) {
        table_->FindExact(key);
        EXPECT_EQ(table_->GetStatus(), TBL_RECNOTFOUND) << key;
    }
    EXPECT_EQ(table_->Count(), 3);
}

TEST_F(IsamTableTest, DeleteRemovesTheCurrentRecordAndItsKey) {
    table_->FindExact("HOT");
    // The read puts the key of the current record into the record object, and DeleteRecord
    // requires the two to agree.
    table_->ReadRecord();
    table_->DeleteRecord();
    EXPECT_EQ(table_->GetStatus(), 0);
    EXPECT_EQ(table_->Count(), 2);
    table_->FindExact("HOT");
    EXPECT_EQ(table_->GetStatus(), TBL_RECNOTFOUND);
    // The failed find left HOT in the key buffer, so the step goes on from the gap where the
    // deleted key was.
    table_->NextKey();
    EXPECT_EQ(Current(), "HOUSE");

    table_->FindExact("APPLE");
    record_.Set("HOUSE", "");
    table_->DeleteRecord();
    EXPECT_EQ(table_->GetStatus(), TBL_KEY_TO_DELETE_NOT_FOUND)
        << "the record object's key must be the key of the record";
    EXPECT_EQ(table_->Count(), 2);
    EXPECT_EQ(Read(), "text of APPLE") << "nothing was deleted";
}

TEST_F(IsamTableTest, PositionAtPercentAnswersAKeyWithoutMovingTheTable) {
    // Together with the three from SetUp this makes ten keys, in the order APPLE, B, C, D, E, F,
    // G, HOT, HOUSE, I.
    for (const char* key : {"B", "C", "D", "E", "F", "G", "I"}) {
        Write(key, key);
    }
    ASSERT_EQ(table_->Count(), 10);
    table_->FindExact("HOT");
    // The argument counts keys from zero and is no percentage: 5 gives F, the sixth of the ten.
    // The count itself, 10, is still accepted and answers the last key, the same as 9.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "APPLE"}, {1, "B"}, {5, "F"}, {9, "I"}, {10, "I"},
    };
    for (const auto& [ordinal, key] : cases) {
        const CDynString answer = table_->PositionAtPercent(ordinal);
        EXPECT_EQ(table_->GetStatus(), 0) << ordinal;
        EXPECT_EQ(answer.GetLength(), 40u) << "blanks kept";
        // The answer has the full stored width of 40, so a copy is trimmed before it is compared
        // with the short key.
        CDynString trimmed = answer;
        trimmed.TrimRight(' ');
        EXPECT_EQ(trimmed, CDynString(key)) << ordinal;
    }
    // One below the first ordinal, one above the count and the largest 32-bit value are refused
    // with an empty key and a status.
    for (std::int32_t ordinal : {-1, 11, 2147483647}) {
        EXPECT_EQ(table_->PositionAtPercent(ordinal).GetLength(), 0u) << ordinal;
        EXPECT_EQ(table_->GetStatus(), TBL_RECNOTFOUND) << ordinal;
    }
    EXPECT_EQ(Current(), "HOT");
    table_->NextKey();
    EXPECT_EQ(Current(), "HOUSE") << "the key buffer did not move either";
}

TEST_F(IsamTableTest, AnEmptyTableHasNothingToStandOn) {
    CIsamTable empty(-1, "", "", &record_, EmptyTablePropertyList());
    ASSERT_TRUE(empty.CreateStandalone("", Name("EMPTY.CID"), Name("EMPTY.CII"), 0));
    // FindKey reports the end of the table, while the exact, first and last moves report a record
    // not found. A caller that looks for an empty table has to expect both.
    empty.FindKey("HOT");
    EXPECT_EQ(empty.GetStatus(), TBL_ENDOFTABLE);
    empty.FindExact("HOT");
    EXPECT_EQ(empty.GetStatus(), TBL_RECNOTFOUND);
    empty.FirstKey();
    EXPECT_EQ(empty.GetStatus(), TBL_RECNOTFOUND);
    empty.LastKey();
    EXPECT_EQ(empty.GetStatus(), TBL_RECNOTFOUND);
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.PositionAtPercent(0).GetLength(), 0u);
    EXPECT_EQ(empty.GetStatus(), TBL_RECNOTFOUND);
    empty.ReadRecord();
    EXPECT_EQ(empty.GetStatus(), TBL_BAD_READ_PARAMETERS) << "no position";
}

TEST_F(IsamTableTest, FileLocksNestAndAnUnmatchedUnlockIsReported) {
    // Each lock adds a level and each unlock takes one away, so two of each come out even and the
    // third unlock has nothing to release.
    EXPECT_TRUE(table_->LockFile());
    EXPECT_TRUE(table_->LockFile());
    table_->UnlockFile();
    table_->UnlockFile();
    EXPECT_EQ(table_->GetStatus(), 0);
    table_->UnlockFile();
    EXPECT_EQ(table_->GetStatus(), TBL_DATA_WASNT_LOCKED);

    // UnlockFile has just left the very status expected next, so it is cleared to make sure that
    // UnlockRecord sets it itself.
    table_->SetStatus(0);
    table_->UnlockRecord();
    EXPECT_EQ(table_->GetStatus(), TBL_DATA_WASNT_LOCKED);
    table_->FindExact("HOT");
    table_->LockRecord();
    EXPECT_EQ(table_->GetStatus(), 0);
    EXPECT_EQ(record_.Text(), "text of HOT") << "LockRecord reads the record";
    table_->UnlockRecord();
    EXPECT_EQ(table_->GetStatus(), 0);
    table_->UnlockRecord();
    EXPECT_EQ(table_->GetStatus(), TBL_DATA_WASNT_LOCKED);
}

TEST_F(IsamTableTest, ALockedRecordStaysLockedAcrossItsRewrites) {
    table_->FindExact("HOT");
    table_->LockRecord();
    ASSERT_EQ(table_->GetStatus(), 0);
    Write("HOT", "saved once");
    Write("HOT", "saved twice");
    // UnlockRecord works on the record the table stands on, so the table is placed on HOT again
    // first. Status 0 means that neither of the two rewrites dropped the lock.
    table_->FindExact("HOT");
    table_->UnlockRecord();
    EXPECT_EQ(table_->GetStatus(), 0) << "the lock was still held";
}

TEST_F(IsamTableTest, ATableThatIsNotOpenAnswersWithoutTouchingFiles) {
    // None of these files exist, so opening fails, yet the object can still be called. Moves
    // answer as they do on an empty table, and locking, writing and adding a property fail.
    CIsamTable closed(Name("NONE.CDS"), Name("NONE.CDD"), Name("NONE.CDI"), &record_,
                      EmptyTablePropertyList());
    EXPECT_FALSE(closed.IsOpen());
    EXPECT_EQ(closed.GetStatus(), TBL_FILE_NOT_FOUND);
    closed.FindKey("HOT");
    EXPECT_EQ(closed.GetStatus(), TBL_ENDOFTABLE);
    closed.FindExact("HOT");
    EXPECT_EQ(closed.GetStatus(), TBL_RECNOTFOUND);
    closed.NextKey();
    EXPECT_EQ(closed.GetStatus(), TBL_ENDOFTABLE);
    EXPECT_EQ(closed.Count(), 0);
    // The status is cleared before each call that is only expected to leave some error; otherwise
    // the one left by NextKey would satisfy the check.
    closed.SetStatus(0);
    EXPECT_FALSE(closed.LockFile());
    EXPECT_NE(closed.GetStatus(), 0);
    closed.SetStatus(0);
    closed.WriteRecord();
    EXPECT_NE(closed.GetStatus(), 0);
    EXPECT_FALSE(closed.AddProperty(CTableProperty(1, "x", "y", 0)));
}

TEST_F(IsamTableTest, ReservedOperationsAnswerTheirFixedValues) {
    EXPECT_EQ(table_->Reserved1().GetLength(), 0u);
    EXPECT_EQ(table_->Reserved3(), 0);
    EXPECT_EQ(table_->Reserved4(), 0);
    EXPECT_FALSE(table_->Reserved5(1, 2));
    EXPECT_FALSE(table_->Reserved6());
    // The name is empty although Create was given file names, because this object was constructed
    // without any. SetName changes what GetName answers.
    EXPECT_EQ(table_->GetName(), CDynString(""));
    table_->SetName("entries");
    EXPECT_EQ(table_->GetName(), CDynString("entries"));
}

} // namespace
