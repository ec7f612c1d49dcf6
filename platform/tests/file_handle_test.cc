/*
 * Drives the integer file handles of the platform layer against real files in a temporary
 * directory, then checks how errno values become file errors. The four flags after the name in
 * OpenFileHandle are read, write, share and create, in that order. A failed open, seek or read
 * gives -1, a failed write or close gives false, and the reason is fetched separately with
 * LastFileError. That code outlives the call that set it, so it has to be read before the next
 * call that may fail, or reset first.
 */
#include "platform/file_handle.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/file_error.h"
#include "platform/held_entry.h"
#include "platform/tests/temp_directory.h"

namespace {

using namespace platform;

class FileHandleTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so files left by one test are not seen
    // by the next.
    TempDirectory dir_;
};

TEST_F(FileHandleTest, WritesSeeksAndReadsBack) {
    const int handle = OpenFileHandle(dir_ / "data.bin", true, true, true, true);
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(WriteFileHandle(handle, "abcdef", 6));
    EXPECT_EQ(FileHandleLength(handle), 6);
    EXPECT_EQ(SeekFileHandle(handle, 0, SeekOrigin::kCurrent), 6) << "length leaves the position";
    EXPECT_EQ(SeekFileHandle(handle, 2, SeekOrigin::kBegin), 2);
    char buffer[8] = {};
    // Position 2 of 6 bytes leaves 4 to read, although 8 were asked for. The zeroed buffer keeps
    // its last four bytes, which end the string for the comparison below.
    EXPECT_EQ(ReadFileHandle(handle, buffer, sizeof buffer), 4) << "a short read at the end";
    EXPECT_STREQ(buffer, "cdef");
    // At the end of the file a read gives 0, which callers must tell apart from the -1 of a
    // failure.
    EXPECT_EQ(ReadFileHandle(handle, buffer, sizeof buffer), 0);
    EXPECT_EQ(SeekFileHandle(handle, -1, SeekOrigin::kEnd), 5);
    // The position is 5 here, so 10 back would be -5. A place before the start is refused, not
    // clamped to 0.
    EXPECT_EQ(SeekFileHandle(handle, -10, SeekOrigin::kCurrent), -1);
    EXPECT_EQ(LastFileError(), kFileErrorInvalidParameter);
    EXPECT_TRUE(CloseFileHandle(handle));
}

TEST_F(FileHandleTest, CreateEmptiesAnExistingFileWhateverItsCase) {
    dir_.Write("old.dat", "old contents");
    const int handle = OpenFileHandle(dir_ / "OLD.DAT", true, true, true, true);
    ASSERT_GE(handle, 0);
    EXPECT_EQ(FileHandleLength(handle), 0);
    CloseFileHandle(handle);
    // The length of 0 alone would also fit a second, new file. That no OLD.DAT exists shows that
    // old.dat was found and emptied.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "OLD.DAT"));
}

TEST_F(FileHandleTest, FailuresLeaveTheirReason) {
    dir_.Write("sub/file", "x");
    struct Case {
        std::string name;
        bool create;
        FileError error;
    };
    // A directory is refused with the same code whether or not create is set. Create makes the
    // last part of a path only, so a missing parent is still "not found", while an empty name has
    // a code of its own.
    const Case cases[] = {
        {dir_ / "missing", false, kFileErrorNotFound},
        {dir_ / "sub", false, kFileErrorAccessDenied},
        {dir_ / "sub", true, kFileErrorAccessDenied},
        {dir_ / "no/such/dir/file", true, kFileErrorNotFound},
        {"", false, kFileErrorPathNotFound},
    };
    for (const Case& c : cases) {
        // Without the reset, a code left by the case before could pass for this one's, as both
        // "sub" rows expect the same.
        SetLastFileError(kFileErrorNone);
        EXPECT_EQ(OpenFileHandle(c.name, true, false, true, c.create), -1) << c.name;
        EXPECT_EQ(LastFileError(), c.error) << c.name;
    }
}

TEST_F(FileHandleTest, AccessFollowsTheFlags) {
    dir_.Write("file", "abc");
    const int write_only = OpenFileHandle(dir_ / "file", false, true, true, false);
    ASSERT_GE(write_only, 0);
    char c;
    // The file has three bytes to give, so the -1 comes from the missing read flag and not from
    // the end of the file.
    EXPECT_EQ(ReadFileHandle(write_only, &c, 1), -1);
    EXPECT_EQ(LastFileError(), kFileErrorInvalidHandle);
    CloseFileHandle(write_only);

    const int read_only = OpenFileHandle(dir_ / "file", true, false, true, false);
    ASSERT_GE(read_only, 0);
    EXPECT_FALSE(WriteFileHandle(read_only, "x", 1));
    CloseFileHandle(read_only);
    // Nothing is opened between the two closes, so the number cannot have gone to another file and
    // the second close has to fail.
    EXPECT_FALSE(CloseFileHandle(read_only));
}

// A link is read through but never written through, made anew or not.
TEST_F(FileHandleTest, ALinkIsReadButNeverWrittenThrough) {
    dir_.Write("file", "abc");
    std::filesystem::create_symlink(dir_ / "file", dir_ / "link");
    const int reading = OpenFileHandle(dir_ / "link", true, false, true, false);
    EXPECT_GE(reading, 0);
    CloseFileHandle(reading);
    for (const bool create : {false, true}) {
        EXPECT_EQ(OpenFileHandle(dir_ / "link", true, true, true, create), -1) << create;
    }
    // Create normally empties a file. Three bytes left show that the link was refused before its
    // target was touched.
    EXPECT_EQ(std::filesystem::file_size(dir_ / "file"), 3u);
}

// In a directory the process holds (its work and scratch directories), a
// file that shares its file with a name elsewhere is a hard link put in the
// place of a work file: it is read, never written. A user's file with hard
// links, named by its own path, is written as ever.
TEST_F(FileHandleTest, AHardLinkInAHeldDirectoryIsNeverWritten) {
    dir_.Write("outside/victim", "abc");
    dir_.Write("work/own", "");
    std::filesystem::create_hard_link(dir_ / "outside/victim", dir_ / "work/linked");
    const HeldEntry held = HoldEntry(dir_ / "work/own");
    ASSERT_TRUE(held.directory.IsOpen());
    // The same directory can now be named in two ways: through the held directory, or by its
    // ordinary path under dir_. The checks below differ only in which one they use.
    const std::string through = held.directory.Name() + "/";

    const int reading = OpenFileHandle(through + "linked", true, false, true, false);
    EXPECT_GE(reading, 0);
    CloseFileHandle(reading);
    for (const bool create : {false, true}) {
        SetLastFileError(kFileErrorNone);
        EXPECT_EQ(OpenFileHandle(through + "linked", true, true, true, create), -1) << create;
        EXPECT_EQ(LastFileError(), kFileErrorAccessDenied) << create;
    }
    EXPECT_EQ(std::filesystem::file_size(dir_ / "outside/victim"), 3u);

    // This file has a single name, so the held directory does not stop it from being opened for
    // writing, even with create.
    const int own = OpenFileHandle(through + "own", true, true, true, true);
    EXPECT_GE(own, 0);
    CloseFileHandle(own);
    // The very file refused above opens for writing when it is named by its ordinary path. Create
    // is off, so the shared contents stay.
    const int users = OpenFileHandle(dir_ / "work/linked", true, true, true, false);
    EXPECT_GE(users, 0);
    CloseFileHandle(users);
}

TEST_F(FileHandleTest, AnOpenWithoutSharingExcludesEveryOther) {
    dir_.Write("file", "abc");
    const std::string name = dir_ / "file";
    const int shared = OpenFileHandle(name, true, false, true, false);
    const int shared_too = OpenFileHandle(name, true, true, true, false);
    ASSERT_GE(shared, 0);
    ASSERT_GE(shared_too, 0);
    // An open without sharing fails while others have the file open, even when it asks for reading
    // only.
    EXPECT_EQ(OpenFileHandle(name, true, false, false, false), -1);
    EXPECT_EQ(LastFileError(), kFileErrorSharingViolation);
    // Both shared handles must be closed first, or the exclusive open below would be refused like
    // the one above.
    CloseFileHandle(shared);
    CloseFileHandle(shared_too);

    const int exclusive = OpenFileHandle(name, true, true, false, false);
    ASSERT_GE(exclusive, 0);
    EXPECT_EQ(OpenFileHandle(name, true, false, true, false), -1);
    // Create has to learn that the file is taken before it empties it. Emptying first would
    // destroy the holder's data and only then fail, which the size check at the end would show.
    EXPECT_EQ(OpenFileHandle(name, true, true, true, true), -1) << "no create behind its back";
    EXPECT_EQ(LastFileError(), kFileErrorSharingViolation);
    CloseFileHandle(exclusive);
    EXPECT_EQ(std::filesystem::file_size(name), 3u) << "the refused create emptied nothing";
}

TEST(FileErrorTest, ErrnoValuesMapToTheirCodes) {
    // Several errno values may share one code, as EMFILE and ENFILE do, so the mapping cannot be
    // turned back. EWOULDBLOCK is what a non-blocking lock reports when another holder is in the
    // way, hence the sharing violation.
    const std::pair<int, FileError> cases[] = {
        {0, kFileErrorNone},
        {ENOENT, kFileErrorNotFound},
        {ENOTDIR, kFileErrorPathNotFound},
        {EMFILE, kFileErrorTooManyOpenFiles},
        {ENFILE, kFileErrorTooManyOpenFiles},
        {EACCES, kFileErrorAccessDenied},
        {EISDIR, kFileErrorAccessDenied},
        {EBADF, kFileErrorInvalidHandle},
        {EWOULDBLOCK, kFileErrorSharingViolation},
        {EEXIST, kFileErrorFileExists},
        {EINVAL, kFileErrorInvalidParameter},
        {ENOSPC, kFileErrorDiskFull},
        {ENAMETOOLONG, kFileErrorNameTooLong},
        {EIO, kFileErrorGeneralFailure},
    };
    for (const auto& [error_number, code] : cases) {
        EXPECT_EQ(FileErrorFromErrno(error_number), code) << std::strerror(error_number);
    }
}

} // namespace
