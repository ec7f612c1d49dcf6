/*
 * Checks how a table reports locks that another process holds. SetUp stores three records and
 * closes its table; each test then forks a child that opens the same files, takes a lock and
 * answers over a pipe whether it holds it. Only then does the parent open its own table and try
 * the operations that conflict. LockInChild must have returned true before the parent tests a
 * conflict, and EndChild must have run before it expects the lock to be gone.
 */
#include "dictionary/isam_table.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "dictionary/tests/text_record.h"
#include "platform/tests/temp_directory.h"

namespace {

class IsamTableLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Made and closed before any child is forked, so that no connection
        // is shared across the fork.
        CIsamTable table(-1, "", "", &record_, EmptyTablePropertyList());
        ASSERT_TRUE(table.Create(Name("ENSP.CDS"), Name("ENSP.CDD"), Name("ENSP.CDI"), 0));
        for (const char* key : {"APPLE", "HOT", "HOUSE"}) {
            record_.Set(key, key);
            table.WriteRecord();
            ASSERT_EQ(table.GetStatus(), 0);
        }
    }

    CDynString Name(const char* file) const { return (dir_.Path() + "\\" + file).c_str(); }

    // Forks a process that opens the table, takes a lock with `take` (true
    // when held) and keeps it until EndChild; false when the child did not
    // get its lock.
    template <typename Take> bool LockInChild(Take take) {
        // Both pipes must exist before the fork, so that parent and child inherit the same
        // descriptors.
        if (::pipe(ready_) != 0 || ::pipe(finish_) != 0) {
            return false;
        }
        child_ = ::fork();
        if (child_ < 0) {
            return false;
        }
        if (child_ == 0) {
            TextRecord record;
            CIsamTable table(Name("ENSP.CDS"), Name("ENSP.CDD"), Name("ENSP.CDI"), &record,
                             EmptyTablePropertyList());
            const char locked = take(table) ? 'y' : 'n';
            (void)!::write(ready_[1], &locked, 1);
            // The child blocks here with its lock held until EndChild writes a byte. The _exit
            // that follows runs no destructors, so the copied fixture is not torn down in the
            // child.
            char done;
            (void)!::read(finish_[0], &done, 1);
            ::_exit(0);
        }
        char locked = 0;
        return ::read(ready_[0], &locked, 1) == 1 && locked == 'y';
    }

    // Lets the child end, which gives up its locks, and waits for it.
    void EndChild() {
        ASSERT_EQ(::write(finish_[1], "x", 1), 1);
        int status = 0;
        // The byte only lets the child go on; its locks are surely gone once waitpid has seen it
        // end.
        ASSERT_EQ(::waitpid(child_, &status, 0), child_);
        for (int descriptor : {ready_[0], ready_[1], finish_[0], finish_[1]}) {
            ::close(descriptor);
        }
    }

    TempDirectory dir_;
    TextRecord record_;
    // ready_ carries the child's answer to the parent, finish_ the parent's leave to end; index 0
    // reads and index 1 writes.
    int ready_[2] = {-1, -1};
    int finish_[2] = {-1, -1};
    pid_t child_ = -1;
};

TEST_F(IsamTableLockTest, ARecordLockedByAnotherProcessCannotBeLockedWrittenOrDeleted) {
    ASSERT_TRUE(LockInChild([](CIsamTable& table) {
        table.FindExact("HOT");
        table.LockRecord();
        return table.GetStatus() == 0;
    }));

    CIsamTable table(Name("ENSP.CDS"), Name("ENSP.CDD"), Name("ENSP.CDI"), &record_,
                     EmptyTablePropertyList());
    ASSERT_TRUE(table.IsOpen());
    table.FindExact("HOT");
    table.LockRecord();
    EXPECT_EQ(table.GetStatus(), TBL_DATA_ALREADY_LOCKED);
    record_.Set("HOT", "changed");
    table.WriteRecord();
    EXPECT_EQ(table.GetStatus(), TBL_DATA_ALREADY_LOCKED);
    table.FindExact("HOT");
    // The delete compares the record object's key with that of the current record, so the key is
    // set to HOT; a mismatch would answer TBL_KEY_TO_DELETE_NOT_FOUND instead of the lock status.
    record_.Set("HOT", "");
    table.DeleteRecord();
    EXPECT_EQ(table.GetStatus(), TBL_DATA_ALREADY_LOCKED);
    table.FindExact("HOUSE");
    table.LockRecord();
    EXPECT_EQ(table.GetStatus(), 0) << "other records stay free";
    table.UnlockRecord();
    // A record lock does not keep readers out, and the text is still the one from SetUp because
    // the write above was refused.
    table.FindExact("HOT");
    table.ReadRecord();
    EXPECT_EQ(record_.Text(), "HOT");
    EXPECT_EQ(table.Count(), 3);

    EndChild();

    table.FindExact("HOT");
    table.LockRecord();
    EXPECT_EQ(table.GetStatus(), 0) << "the lock ended with its process";
    table.UnlockRecord();
    EXPECT_EQ(table.GetStatus(), 0);
    record_.Set("HOT", "changed");
    table.WriteRecord();
    EXPECT_EQ(table.GetStatus(), 0);
    table.FindExact("HOT");
    table.ReadRecord();
    table.DeleteRecord();
    EXPECT_EQ(table.GetStatus(), 0);
    EXPECT_EQ(table.Count(), 2);
}

TEST_F(IsamTableLockTest, AFileLockedByAnotherProcessKeepsWritersOut) {
    ASSERT_TRUE(LockInChild([](CIsamTable& table) { return table.LockFile(); }));

    CIsamTable table(Name("ENSP.CDS"), Name("ENSP.CDD"), Name("ENSP.CDI"), &record_,
                     EmptyTablePropertyList());
    ASSERT_TRUE(table.IsOpen());
    record_.Set("HOT", "changed");
    table.WriteRecord();
    EXPECT_EQ(table.GetStatus(), TBL_DATA_ALREADY_LOCKED);

    EndChild();

    // The refused write left TBL_DATA_ALREADY_LOCKED behind; with the status cleared, the next
    // value can only come from UnlockFile.
    table.SetStatus(0);
    table.UnlockFile();
    EXPECT_EQ(table.GetStatus(), TBL_DATA_WASNT_LOCKED) << "the failed lock left no level";
    table.FindExact("HOT");
    table.ReadRecord();
    EXPECT_EQ(table.GetStatus(), 0);
    EXPECT_EQ(record_.Text(), "HOT");
    EXPECT_EQ(table.Count(), 3);
}

} // namespace
