/*
 * Checks how ReplaceKeyedFile puts a newly built keyed file in the place of an old one. The files
 * here hold plain text, so what is tested is the handling of names, side files and locks, not of
 * database contents. A file ending in -wal, -shm or -journal belongs to the SQLite database whose
 * name it extends, and its pages fit that database only. A replacement therefore has to remove the
 * target's side files and refuse a source that still depends on its own.
 */
#include "platform/keyed_file_replace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/tests/temp_directory.h"

namespace {

using platform::KeyedStatus;
using platform::ReplaceKeyedFile;

// A missing file also reads as an empty string, so tests that care about the difference check for
// existence as well.
std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class KeyedFileReplaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_.Write("new.CDS", "new file");
        dir_.Write("ESGEN.CDS", "old file");
    }

    TempDirectory dir_;
};

TEST_F(KeyedFileReplaceTest, TheOldFilesLogAndJournalGoWithIt) {
    // What a writer killed before its checkpoint leaves beside the file.
    for (const char* side : {"ESGEN.CDS-wal", "ESGEN.CDS-shm", "ESGEN.CDS-journal"}) {
        // Left in place, these would be taken for the log and journal of the new file, and pages
        // of the old one could be written into it.
        dir_.Write(side, "pages of the old file");
    }
    EXPECT_EQ(ReplaceKeyedFile(dir_ / "new.CDS", dir_ / "ESGEN.CDS"), KeyedStatus::kOk);
    EXPECT_EQ(Contents(dir_ / "ESGEN.CDS"), "new file");
    // The source is in the list too: it is moved and not copied.
    for (const char* left : {"new.CDS", "ESGEN.CDS-wal", "ESGEN.CDS-shm", "ESGEN.CDS-journal"}) {
        EXPECT_FALSE(std::filesystem::exists(dir_ / left)) << left;
    }
}

TEST_F(KeyedFileReplaceTest, AFileInUseIsLeftAsItIs) {
    dir_.Write("ESGEN.CDS-wal", "the reader's log");
    const std::string target = dir_ / "ESGEN.CDS";
    const int reader = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    // A shared lock is enough to count as use. It belongs to this one open of the file, so it also
    // stands in the way of a replacement made by the same process.
    ASSERT_EQ(::flock(reader, LOCK_SH), 0);
    EXPECT_EQ(ReplaceKeyedFile(dir_ / "new.CDS", target), KeyedStatus::kBusy);
    ::close(reader);
    EXPECT_EQ(Contents(target), "old file");
    // The log must survive a refusal, since the reader may still need the pages in it.
    EXPECT_EQ(Contents(dir_ / "ESGEN.CDS-wal"), "the reader's log");
    EXPECT_EQ(Contents(dir_ / "new.CDS"), "new file");
}

TEST_F(KeyedFileReplaceTest, ABuiltFileWhoseLogWasNotMovedInIsRefused) {
    // A close on a full disk leaves the last commits in the log.
    for (const char* side : {"new.CDS-wal", "new.CDS-journal"}) {
        dir_.Write(side, "pages the file lacks");
        EXPECT_EQ(ReplaceKeyedFile(dir_ / "new.CDS", dir_ / "ESGEN.CDS"), KeyedStatus::kIoError)
            << side;
        // The refusal depends on the source alone, so it comes for a name that does not exist yet
        // just as for the existing target.
        EXPECT_EQ(ReplaceKeyedFile(dir_ / "new.CDS", dir_ / "SEGEN.CDS"), KeyedStatus::kIoError)
            << side;
        EXPECT_EQ(Contents(dir_ / "ESGEN.CDS"), "old file");
        EXPECT_FALSE(std::filesystem::exists(dir_ / "SEGEN.CDS"));
        // Removed so that the next round is refused because of the journal and not because of the
        // log left from this one.
        std::filesystem::remove(dir_ / side);
    }
    // An empty log holds nothing the file lacks.
    dir_.Write("new.CDS-wal", "");
    EXPECT_EQ(ReplaceKeyedFile(dir_ / "new.CDS", dir_ / "ESGEN.CDS"), KeyedStatus::kOk);
    EXPECT_EQ(Contents(dir_ / "ESGEN.CDS"), "new file");
}

TEST_F(KeyedFileReplaceTest, ANewNameAndAMissingFile) {
    EXPECT_EQ(ReplaceKeyedFile(dir_ / "new.CDS", dir_ / "SEGEN.CDS"), KeyedStatus::kOk);
    EXPECT_EQ(Contents(dir_ / "SEGEN.CDS"), "new file");
    // With the source gone, the old file must stay whole: nothing may be removed before the new
    // file is known to be there.
    EXPECT_EQ(ReplaceKeyedFile(dir_ / "gone.CDS", dir_ / "ESGEN.CDS"), KeyedStatus::kFileNotFound);
    EXPECT_EQ(ReplaceKeyedFile(dir_ / "gone.CDS", dir_ / "OTHER.CDS"), KeyedStatus::kFileNotFound);
    EXPECT_EQ(Contents(dir_ / "ESGEN.CDS"), "old file");
}

} // namespace
