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

    TempDirectory dir_;
    TextRecord record_;
};

TEST_F(IsamTableLockTest, ARecordLockedByAnotherProcessCannotBeLockedWrittenOrDeleted) {
    int ready[2];
    int finish[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(finish), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TextRecord record;
        CIsamTable table(Name("ENSP.CDS"), Name("ENSP.CDD"), Name("ENSP.CDI"), &record,
                         EmptyTablePropertyList());
        table.FindExact("HOT");
        table.LockRecord();
        const char locked = table.GetStatus() == 0 ? 'y' : 'n';
        (void)!::write(ready[1], &locked, 1);
        char done;
        (void)!::read(finish[0], &done, 1);
        ::_exit(0);
    }
    char locked = 0;
    ASSERT_EQ(::read(ready[0], &locked, 1), 1);
    ASSERT_EQ(locked, 'y');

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
    record_.Set("HOT", "");
    table.DeleteRecord();
    EXPECT_EQ(table.GetStatus(), TBL_DATA_ALREADY_LOCKED);
    table.FindExact("HOUSE");
    table.LockRecord();
    EXPECT_EQ(table.GetStatus(), 0) << "other records stay free";
    table.UnlockRecord();
    table.FindExact("HOT");
    table.ReadRecord();
    EXPECT_EQ(record_.Text(), "HOT");
    EXPECT_EQ(table.Count(), 3);

    ASSERT_EQ(::write(finish[1], "x", 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    for (int descriptor : {ready[0], ready[1], finish[0], finish[1]}) {
        ::close(descriptor);
    }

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

} // namespace
