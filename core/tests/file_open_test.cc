/*
 * Checks how files are opened, registered and closed again when descriptors run short. Each
 * successful open enters its file at the front of the process-wide open-file list, and destroying
 * the file takes it out. When a descriptor is needed, the oldest open file that allows it is
 * closed but keeps its position, and its next read opens it again there. The last test drives this
 * with a real descriptor limit in a child process, while the one before it calls FreeFileHandle
 * directly.
 */
#include "core/file_open.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/open_file_list.h"
#include "core/tests/descriptor_limit.h"
#include "platform/tests/temp_directory.h"

namespace {

// The string starts out as zero bytes, so a read that delivers too little leaves zeros behind and
// the comparison fails.
std::string ReadString(CStream& file, std::uint32_t count) {
    std::string text(count, '\0');
    file.Read(text.data(), count);
    return text;
}

class FileOpenTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_.Write("lvwin.mnu", "menu text");
        dir_.Write("a.dat", "abcdef");
        dir_.Write("b.dat", "ghijkl");
        dir_.Write("c.dat", "mnopqr");
        InitFileAreas(dir_.Path().c_str());
    }

    // The open-file list from the newest registration to the oldest.
    static std::vector<CListNode*> Registered() {
        std::vector<CListNode*> files;
        // The head of the list is not a file itself, so the walk starts at the node after it.
        for (CListNode* node = OpenFileList()->GetNext(); node != nullptr; node = node->GetNext()) {
            files.push_back(node);
        }
        return files;
    }

    TempDirectory dir_;
};

TEST_F(FileOpenTest, OpenFileFindsUpperCaseDataNamesOnDisk) {
    std::unique_ptr<CStream> menu = OpenFile(AREA_HOME, "LVWIN.MNU");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(ReadString(*menu, 9), "menu text");
    // The stream reports the resolved name as it was asked for, not the lower-case name found on
    // disk.
    EXPECT_EQ(std::string(menu->GetFileName().GetStr()), dir_.Path() + "\\LVWIN.MNU");
    EXPECT_EQ(OpenFile(AREA_HOME, "MISSING.MNU"), nullptr);
    EXPECT_EQ(OpenReadWrite(AREA_HOME, "MISSING.MNU"), nullptr);
    EXPECT_EQ(OpenFile(AREA_AS_GIVEN, (dir_ / "LVWIN.MNU").c_str())->GetLength(), 9);
}

TEST_F(FileOpenTest, AccessOfEachOpen) {
    std::unique_ptr<CStream> read_only = OpenFile(AREA_DATA, "A.DAT");
    ASSERT_NE(read_only, nullptr);
    EXPECT_FALSE(read_only->GetMode());
    read_only->Write("x", 1);
    // A refused write is reported through the stream's error state, so the test has to ask for it
    // afterwards.
    EXPECT_EQ(read_only->GetError(), FILE_WRITE_ERROR);

    std::unique_ptr<CWin32File> read_write = OpenReadWrite(AREA_DATA, "B.DAT");
    ASSERT_NE(read_write, nullptr);
    read_write->Write("XY", 2);
    // The write leaves the position at 2, so the file is rewound first. Only "gh" of "ghijkl" is
    // replaced, which gives "XYij" for the first four bytes and shows that this open keeps the old
    // content.
    read_write->Seek(0);
    EXPECT_EQ(ReadString(*read_write, 4), "XYij");

    // With 0 as the last argument an existing file is emptied: c.dat held six bytes before. A
    // missing file is created, but a missing directory is not, so "none\NEW.DAT" gives null.
    std::unique_ptr<CWin32File> created = OpenWin32File(AREA_DATA, "C.DAT", 0);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetLength(), 0) << "made anew";
    std::unique_ptr<CWin32File> fresh = OpenWin32File(AREA_DATA, "NEW.DAT", 0);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "NEW.DAT"));
    EXPECT_EQ(OpenWin32File(AREA_DATA, "none\\NEW.DAT", 0), nullptr);
}

TEST_F(FileOpenTest, OpenedFilesAreRegisteredNewestFirstUntilDestroyed) {
    auto a = OpenFile(AREA_HOME, "A.DAT");
    auto b = OpenFile(AREA_HOME, "B.DAT");
    auto c = OpenReadWrite(AREA_HOME, "C.DAT");
    EXPECT_EQ(Registered(), (std::vector<CListNode*>{c.get(), b.get(), a.get()}));
    b.reset();
    EXPECT_EQ(Registered(), (std::vector<CListNode*>{c.get(), a.get()}));
    // Registering null is a no-op, so the result of a failed open can be passed on unchecked.
    RegisterOpenFile(nullptr);
    EXPECT_EQ(Registered().size(), 2u);
}

TEST_F(FileOpenTest, FreeingAHandleClosesTheOldestOpenFileThatAllowsIt) {
    // A registered file that refuses to be closed.
    class Unclosable : public CFileObject {
    public:
        bool CanClose() const override { return false; }
    };
    // Registered first, this is the oldest entry and the first candidate each time. It is also
    // declared before the other files, so it is destroyed after them.
    Unclosable pinned;
    pinned.Open();
    RegisterOpenFile(&pinned);
    auto a = OpenFile(AREA_HOME, "A.DAT");
    auto b = OpenFile(AREA_HOME, "B.DAT");
    auto c = OpenFile(AREA_HOME, "C.DAT");
    // Moves off the start, so that the last check can tell a resumed position from a fresh open.
    a->Seek(2);

    FreeFileHandle();
    EXPECT_TRUE(a->IsClosed());
    EXPECT_FALSE(b->IsClosed());
    // A closed file moves to the front, which leaves the oldest open file nearest the end. The
    // list goes from c, b, a, pinned to a, c, b, pinned, so the next call reaches b.
    EXPECT_EQ(Registered(), (std::vector<CListNode*>{a.get(), c.get(), b.get(), &pinned}));
    FreeFileHandle();
    EXPECT_TRUE(b->IsClosed());
    FreeFileHandle();
    EXPECT_TRUE(c->IsClosed());
    // By now a, b and c are closed and the remaining file refuses, so this call has nothing to
    // close and leaves the order alone.
    FreeFileHandle();
    EXPECT_FALSE(pinned.IsClosed());
    EXPECT_EQ(Registered(), (std::vector<CListNode*>{c.get(), b.get(), a.get(), &pinned}));

    // The read opens the file again by itself and continues at offset 2 of "abcdef".
    EXPECT_EQ(ReadString(*a, 2), "cd") << "the closed file reads on where it was";
}

// Runs in a child process: lowers the open-file limit until the process has
// no descriptor left, then opens one more file. Exits 0 when all went as it
// should, else 1 with the reason on stderr.
[[noreturn]] void OpenOneFileTooMany() {
    std::unique_ptr<CStream> a = OpenFile(AREA_HOME, "A.DAT");
    std::unique_ptr<CStream> b = OpenFile(AREA_HOME, "B.DAT");
    if (a == nullptr || b == nullptr) {
        FailChild("opening the first two files failed");
    }
    // Leaves the files at different positions, 2 and 3, so that each has to resume at its own
    // place later.
    if (ReadString(*a, 2) != "ab" || ReadString(*b, 3) != "ghi") {
        FailChild("the first reads failed");
    }
    if (!UseUpEveryDescriptor()) {
        FailChild("the limit did not take");
    }

    std::unique_ptr<CStream> c = OpenFile(AREA_HOME, "C.DAT");
    if (c == nullptr) {
        FailChild("the open beyond the limit failed");
    }
    // Opening c needed a descriptor. File a was registered before b, so a had to give up its own.
    if (!a->IsClosed() || b->IsClosed()) {
        FailChild("the oldest registered file was not the one closed");
    }
    if (ReadString(*c, 2) != "mn") {
        FailChild("the new file does not read");
    }
    // Opening a again takes one more descriptor, and this time b is the oldest file still open.
    // The error state must stay FILE_OK, since being closed this way is no failure.
    if (ReadString(*a, 2) != "cd" || a->GetError() != FILE_OK) {
        FailChild("the closed file did not read on at its old position");
    }
    // IsClosed has to be asked first: the read opens b again, and the check would then say
    // nothing.
    if (!b->IsClosed() || ReadString(*b, 3) != "jkl") {
        FailChild("the next oldest file was not closed and reopened in its turn");
    }
    std::_Exit(0);
}

using FileOpenDeathTest = FileOpenTest;

TEST_F(FileOpenDeathTest, OneOpenTooManyClosesTheOldestFileWhichReadsOnLater) {
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(OpenOneFileTooMany(), ::testing::ExitedWithCode(0), "");
}

} // namespace
