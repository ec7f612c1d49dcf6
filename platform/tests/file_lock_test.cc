/*
 * Checks that ExclusiveFileLock keeps others out from its construction to its destruction, and
 * that a lock which could not be taken shows in Held() and not as an exception.
 */
#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/tests/temp_directory.h"

namespace {

using namespace platform;

// Whether another open of `path` could take the lock now.
bool LockIsFree(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDWR);
    EXPECT_GE(descriptor, 0);
    // A flock belongs to one open of the file, so a second open conflicts even inside the same
    // process. Closing the descriptor gives back a lock taken by this probe.
    const bool free = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    ::close(descriptor);
    return free;
}

TEST(FileLockTest, TheLockIsHeldForTheObjectsLife) {
    TempDirectory dir;
    const std::string path = dir / "cache.lck";
    {
        ExclusiveFileLock lock(path);
        ASSERT_TRUE(lock.Held());
        EXPECT_FALSE(LockIsFree(path));
    }
    EXPECT_TRUE(LockIsFree(path));
    EXPECT_TRUE(std::filesystem::exists(path)) << "the side file stays";
}

TEST(FileLockTest, ALinkOrAMissingDirectoryIsNoLock) {
    TempDirectory dir;
    dir.Write("target", "x");
    std::filesystem::create_symlink(dir / "target", dir / "link");
    EXPECT_FALSE(ExclusiveFileLock(dir / "link").Held());
    EXPECT_FALSE(ExclusiveFileLock(dir / "missing/cache.lck").Held());
}

} // namespace
