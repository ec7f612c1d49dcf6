/*
 * Checks a file object that can be closed at any point and reopens itself when it is next used,
 * going on from the position it remembers. A failure sets an error state that blocks further
 * operations until ClearError. The tests work on real files in a temporary directory, and the last
 * one looks at the base class with no system file behind it.
 */
#include "core/win32_file.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/file_error.h"
#include "platform/tests/temp_directory.h"

namespace {

class Win32FileTest : public ::testing::Test {
protected:
    // A file with `content`, opened with the given access.
    CWin32File& OpenWith(const std::string& content, bool write, bool read) {
        dir_.Write("file.bin", content);
        file_ = std::make_unique<CWin32File>(Name(), true, write, read);
        EXPECT_EQ(file_->OpenExisting(), 0);
        return *file_;
    }
    // The file on disk is written as file.bin, so opening it by this name works only if the case
    // of the letters makes no difference.
    CDynString Name() const { return (dir_ / "FILE.BIN").c_str(); }
    // The result always has count characters; after a short read the rest are zero bytes, which a
    // caller has to cut off.
    std::string ReadString(CWin32File& file, std::uint32_t count) {
        std::string text(count, '\0');
        file.Read(text.data(), count);
        return text;
    }

    TempDirectory dir_;
    std::unique_ptr<CWin32File> file_;
};

TEST_F(Win32FileTest, CreateWriteSeekRead) {
    CWin32File file(Name(), true, true, true);
    EXPECT_TRUE(file.IsClosed());
    EXPECT_EQ(file.GetHandle(), -1);
    file.Create();
    ASSERT_EQ(file.GetError(), FILE_OK);
    EXPECT_FALSE(file.IsClosed());
    EXPECT_TRUE(file.GetMode());
    file.Write("hello world", 11);
    EXPECT_EQ(file.Tell(), 11);
    EXPECT_EQ(file.GetLength(), 11);
    EXPECT_EQ(file.Tell(), 11) << "GetLength keeps the position";
    file.Seek(6);
    EXPECT_EQ(ReadString(file, 5), "world");
    EXPECT_EQ(file.GetError(), FILE_OK);
}

TEST_F(Win32FileTest, AClosedFileReopensAndSeeksBack) {
    CWin32File& file = OpenWith("0123456789", false, true);
    file.Seek(3);
    file.Close();
    EXPECT_TRUE(file.IsClosed());
    EXPECT_EQ(file.GetHandle(), -1);
    // The file was closed at position 3, so the read must reopen it and seek back; without the
    // seek it would give "01".
    EXPECT_EQ(ReadString(file, 2), "34");
    EXPECT_FALSE(file.IsClosed());
    file.Close();
    EXPECT_EQ(file.Tell(), 5);
    file.Close();
    // Measuring the reopened file must not disturb position 5, so ReadSome below gets the
    // remaining five bytes of the eight it asks for.
    EXPECT_EQ(file.GetLength(), 10);
    file.Close();
    std::uint32_t got = 99;
    char buffer[8];
    file.ReadSome(buffer, sizeof buffer, got);
    EXPECT_EQ(got, 5u);
    EXPECT_EQ(std::string(buffer, got), "56789");
}

TEST_F(Win32FileTest, AnErrorStopsEveryOperationUntilTaken) {
    CWin32File& file = OpenWith("abc", false, true);
    EXPECT_EQ(ReadString(file, 5).substr(0, 3), "abc") << "a short read is no error";
    EXPECT_EQ(file.GetError(), FILE_OK);
    // The first read took all three bytes, so this one starts at the end and gets none, which Read
    // treats as an error.
    ReadString(file, 1);
    EXPECT_EQ(file.GetError(), FILE_READ_ERROR) << "nothing left to read";
    file.Seek(0);
    EXPECT_EQ(file.GetError(), FILE_READ_ERROR);
    // Under an error Tell gives -1 and GetLength gives 0. An empty file also has length 0, so only
    // GetError tells the two apart.
    EXPECT_EQ(file.Tell(), -1);
    EXPECT_EQ(file.GetLength(), 0);
    file.ClearError();
    EXPECT_EQ(file.Tell(), 3) << "the failed seek did nothing";
    file.Seek(0);
    EXPECT_EQ(ReadString(file, 3), "abc");
}

TEST_F(Win32FileTest, FailuresSetTheirErrorStates) {
    {
        CWin32File& file = OpenWith("abc", true, false);
        char c;
        file.Read(&c, 1);
        EXPECT_EQ(file.GetError(), FILE_READ_ERROR);
        file.ClearError();
        // The starting value shows that a failed ReadSome sets the count to 0 itself.
        std::uint32_t got = 99;
        file.ReadSome(&c, 1, got);
        EXPECT_EQ(file.GetError(), FILE_READ_ERROR);
        EXPECT_EQ(got, 0u);
    }
    {
        CWin32File& file = OpenWith("abc", false, true);
        file.Write("x", 1);
        EXPECT_EQ(file.GetError(), FILE_WRITE_ERROR);
        file.ClearError();
        file.Seek(-1);
        EXPECT_EQ(file.GetError(), FILE_SEEK_ERROR);
        file.ClearError();
        file.Read(nullptr, 0);
        EXPECT_EQ(file.GetError(), FILE_OK) << "reading nothing is no error";
    }
}

TEST_F(Win32FileTest, OpenFailuresGiveTheSystemError) {
    CWin32File missing(Name(), true, false, true);
    // The return value is the system's error, while GetError holds the object's own state.
    EXPECT_EQ(missing.OpenExisting(), platform::kFileErrorNotFound);
    EXPECT_EQ(missing.GetError(), FILE_OPEN_ERROR);
    EXPECT_TRUE(missing.IsClosed());
    EXPECT_EQ(missing.GetHandle(), -1);

    CWin32File in_missing_directory((dir_ / "none/x").c_str(), true, true, true);
    in_missing_directory.Create();
    EXPECT_EQ(in_missing_directory.GetError(), FILE_OPEN_ERROR);
}

TEST_F(Win32FileTest, AFileThatCannotReopenHasNoLength) {
    CWin32File& file = OpenWith("abc", false, true);
    file.Close();
    // The file disappears while the object is closed, so the reopening inside GetLength is what
    // fails.
    std::filesystem::remove(dir_ / "file.bin");
    EXPECT_EQ(file.GetLength(), 0);
    EXPECT_EQ(file.GetError(), FILE_OPEN_ERROR);
}

TEST_F(Win32FileTest, DeleteClosesAndRemovesTheFile) {
    CWin32File& file = OpenWith("abc", true, true);
    file.Delete();
    EXPECT_TRUE(file.IsClosed());
    EXPECT_FALSE(std::filesystem::exists(dir_ / "file.bin"));
}

TEST(FileObjectTest, TheBaseOnlyMarksItsState) {
    class Plain : public CFileObject {
    public:
        using CFileObject::CFileObject;
        bool CanClose() const override { return false; }
    };
    Plain file("name", false, true, false);
    EXPECT_TRUE(file.IsClosed());
    // Open here only marks the object as open. OpenExisting and Create, in contrast, end in the
    // open error.
    file.Open();
    EXPECT_FALSE(file.IsClosed());
    file.Delete();
    EXPECT_TRUE(file.IsClosed());
    EXPECT_EQ(file.OpenExisting(), platform::kFileErrorInvalidFunction);
    EXPECT_EQ(file.GetError(), FILE_OPEN_ERROR);
    file.ClearError();
    file.Create();
    EXPECT_EQ(file.GetError(), FILE_OPEN_ERROR);
    EXPECT_TRUE(file.GetMode());
    EXPECT_STREQ(FileErrorStateText(FILE_SEEK_ERROR), "seek error");
}

} // namespace
