#include "platform/record_lock.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/tests/temp_directory.h"

namespace {

using platform::KeyedStatus;
using platform::RecordLocks;

TEST(RecordLocksTest, HeldLocksAreCountedOnceAndReleasedByOwner) {
    TempDirectory dir;
    RecordLocks locks(dir / "file-lock");
    EXPECT_EQ(locks.Unlock(7), KeyedStatus::kNotLocked);
    EXPECT_EQ(locks.Lock(1, 0), KeyedStatus::kBadArgument);
    EXPECT_EQ(locks.Lock(1, 7), KeyedStatus::kOk);
    EXPECT_EQ(locks.Lock(1, 7), KeyedStatus::kOk) << "a held lock is taken again";
    EXPECT_EQ(locks.Lock(2, 9), KeyedStatus::kOk);
    locks.UnlockAll(1);
    EXPECT_FALSE(locks.IsHeld(7));
    EXPECT_TRUE(locks.IsHeld(9));
    EXPECT_EQ(locks.Unlock(9), KeyedStatus::kOk);
    EXPECT_EQ(locks.Unlock(9), KeyedStatus::kNotLocked);
}

TEST(RecordLocksTest, ASideFileThatCannotBeMadeFailsTheLock) {
    TempDirectory dir;
    RecordLocks locks(dir / "missing/file-lock");
    EXPECT_EQ(locks.Lock(1, 7), KeyedStatus::kLockFailed);
    EXPECT_FALSE(locks.IsHeld(7));
    EXPECT_EQ(locks.Unlock(7), KeyedStatus::kNotLocked);
}

TEST(RecordLocksTest, AnotherProcessHoldsTheLockUntilItEnds) {
    TempDirectory dir;
    int ready[2];
    int finish[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(finish), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RecordLocks locks(dir / "file-lock");
        const char result = locks.Lock(1, 5) == KeyedStatus::kOk ? 'y' : 'n';
        (void)!::write(ready[1], &result, 1);
        char done;
        (void)!::read(finish[0], &done, 1);
        ::_exit(0);
    }
    char result = 0;
    ASSERT_EQ(::read(ready[0], &result, 1), 1);
    ASSERT_EQ(result, 'y');

    RecordLocks locks(dir / "file-lock");
    EXPECT_EQ(locks.Lock(1, 5), KeyedStatus::kRecordLocked);
    EXPECT_EQ(locks.Lock(1, 6), KeyedStatus::kOk) << "only the one byte is locked";

    ASSERT_EQ(::write(finish[1], "x", 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(locks.Lock(1, 5), KeyedStatus::kOk);
    for (int descriptor : {ready[0], ready[1], finish[0], finish[1]}) {
        ::close(descriptor);
    }
}

} // namespace
