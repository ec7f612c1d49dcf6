/*
 * Checks that CTableFileLock takes a lock level on a table when constructed and gives back only a
 * level it really got, using the table's status to see what happened.
 */
#include "dictionary/table_file_lock.h"

#include <gtest/gtest.h>

#include "dictionary/isam_table.h"
#include "dictionary/tests/text_record.h"
#include "platform/tests/temp_directory.h"

namespace {

class TableFileLockTest : public ::testing::Test {
protected:
    CDynString Name(const char* file) const { return (dir_.Path() + "\\" + file).c_str(); }

    TempDirectory dir_;
    TextRecord record_;
};

TEST_F(TableFileLockTest, AHeldLockIsDroppedWhenTheScopeEnds) {
    // The record belongs to the fixture, so it outlives the table that points to it.
    CIsamTable table(-1, "", "", &record_, EmptyTablePropertyList());
    ASSERT_TRUE(table.Create(Name("ENSP.CDS"), Name("ENSP.CDD"), Name("ENSP.CDI"), 0));
    {
        const CTableFileLock outer(&table);
        EXPECT_TRUE(outer.IsHeld());
        {
            const CTableFileLock inner(&table);
            EXPECT_TRUE(inner.IsHeld());
        }
        EXPECT_EQ(table.GetStatus(), 0);
    }
    EXPECT_EQ(table.GetStatus(), 0);
    // Both levels are gone.
    table.UnlockFile();
    // One more unlock finds nothing to release, which proves that each scope dropped its own
    // level.
    EXPECT_EQ(table.GetStatus(), TBL_DATA_WASNT_LOCKED);
}

TEST_F(TableFileLockTest, ALockThatWasNotTakenIsNotDropped) {
    CIsamTable closed(Name("NONE.CDS"), Name("NONE.CDD"), Name("NONE.CDI"), &record_,
                      EmptyTablePropertyList());
    ASSERT_FALSE(closed.IsOpen());
    // Clears what the failed open left, so that the status below can only come from the lock
    // attempt.
    closed.SetStatus(0);
    {
        const CTableFileLock lock(&closed);
        EXPECT_FALSE(lock.IsHeld());
        EXPECT_EQ(closed.GetStatus(), TBL_FILE_NOT_FOUND);
        // Cleared again so that a stray unlock at the end of the scope would show.
        closed.SetStatus(0);
    }
    EXPECT_EQ(closed.GetStatus(), 0) << "no UnlockFile without a level";

    const CTableFileLock none(nullptr);
    EXPECT_FALSE(none.IsHeld());
}

} // namespace
