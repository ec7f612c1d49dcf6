/*
 * Checks the calls that work on a name in an area without handing out a stream: existence, size,
 * deletion and the directory search. The fixture makes a small tree with mixed-case names and
 * points the home area at it, so each name passes through area resolution and a lookup that
 * ignores case. The search keeps its state between calls, so FindFirstName has to come before
 * FindNextName. One test runs in a child process, because it uses up the descriptors of the whole
 * process.
 */
#include "core/file_names.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/file_open.h"
#include "core/open_file_list.h"
#include "core/tests/descriptor_limit.h"
#include "platform/tests/temp_directory.h"

namespace {

// The names on disk differ in case from those the tests ask for, so an exact match alone would not
// find them.
class FileNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_.Write("lvwin.mnu", "menu text");
        dir_.Write("packs/Base.lex", "");
        dir_.Write("packs/extra.LEX", "");
        dir_.Write("packs/readme.txt", "");
        InitFileAreas(dir_.Path().c_str());
    }

    TempDirectory dir_;
};

TEST_F(FileNamesTest, ExistenceAndSizeFindNamesInAnyCase) {
    EXPECT_TRUE(FileExists(AREA_HOME, "LVWIN.MNU"));
    EXPECT_TRUE(FileExists(AREA_HOME, "PACKS"));
    EXPECT_FALSE(FileExists(AREA_HOME, "OTHER.MNU"));
    // An empty name would resolve to the home directory itself, and directories do count as
    // existing, as PACKS shows. It therefore has to be refused by itself.
    EXPECT_FALSE(FileExists(AREA_HOME, "")) << "not the area's directory";
    EXPECT_FALSE(FileExists(AREA_USER, "LVWIN.MNU"))
        << "the empty user area is the current directory";
    EXPECT_EQ(GetFileSize(AREA_HOME, "LVWIN.MNU"), 9);
    EXPECT_EQ(GetFileSize(AREA_HOME, "OTHER.MNU"), -1);
    // A directory exists but has no size, so it gives the same -1 as a missing file.
    EXPECT_EQ(GetFileSize(AREA_HOME, "PACKS"), -1);
}

// Run in a child process: opens a file of the layer, uses up every
// descriptor, then measures the file once more. Exits 0 when all went as it
// should, else 1 with the reason on stderr.
[[noreturn]] void MeasureWithNoDescriptorLeft() {
    // Measured once while descriptors are free as well: the sanitizers'
    // runtime needs one the first time it checks the file's class.
    std::unique_ptr<CStream> open = OpenFile(AREA_HOME, "LVWIN.MNU");
    if (open == nullptr || GetFileSize(AREA_HOME, "LVWIN.MNU") != 9) {
        FailChild("opening or measuring the file failed");
    }
    if (!UseUpEveryDescriptor()) {
        FailChild("the limit did not take");
    }
    // Measuring needs a descriptor and none is left, so the layer has to close `open` to get one.
    if (GetFileSize(AREA_HOME, "LVWIN.MNU") != 9) {
        FailChild("the size was not had once a handle was freed");
    }
    if (!open->IsClosed()) {
        FailChild("no handle of the layer was freed");
    }
    // The closed file stays registered, and the list must hold it and nothing else: the head's
    // next node is `open`, and no node follows it.
    if (OpenFileList()->GetNext() != open.get() || open->GetNext() != nullptr) {
        FailChild("the measured file was entered in the open-file list");
    }
    // _Exit skips destructors and exit handlers, so the child does not tear down state it shares
    // with the parent.
    std::_Exit(0);
}

using FileNamesDeathTest = FileNamesTest;

TEST_F(FileNamesDeathTest, SizeFreesAHandleWhenNoneIsLeft) {
    // The fast style forks right here, so the child starts with the directory and areas that SetUp
    // has already made.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(MeasureWithNoDescriptorLeft(), ::testing::ExitedWithCode(0), "");
}

TEST_F(FileNamesTest, DeleteAreaFile) {
    EXPECT_FALSE(DeleteAreaFile(AREA_HOME, ""));
    EXPECT_FALSE(DeleteAreaFile(AREA_HOME, "OTHER.MNU"));
    EXPECT_TRUE(DeleteAreaFile(AREA_HOME, "LVWIN.MNU"));
    EXPECT_FALSE(FileExists(AREA_HOME, "LVWIN.MNU"));
}

TEST_F(FileNamesTest, TheDirectorySearchListsMatchingNames) {
    std::vector<std::string> names;
    CDynString name;
    const CDynString pattern = (dir_.Path() + "\\PACKS\\*.lex").c_str();
    // Each call puts one match into `name`, and the call that finds no more returns false and
    // empties it. The pattern mixes backslashes with the wrong case for both the directory and the
    // extension.
    for (bool more = FindFirstName(pattern, name); more; more = FindNextName(name)) {
        names.emplace_back(name.GetStr());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Base.lex", "extra.LEX"}));
    EXPECT_EQ(name.GetLength(), 0u);

    ASSERT_TRUE(FindFirstName(pattern, name));
    ASSERT_TRUE(FindFirstName((dir_ / "packs/*.txt").c_str(), name)) << "a new search ends the old";
    EXPECT_EQ(std::string(name.GetStr()), "readme.txt");
    // Only readme.txt matches the second pattern. If the first search were still alive, extra.LEX
    // would come back here.
    EXPECT_FALSE(FindNextName(name));
    FindCloseSearch();
    // With the search closed, asking for the next name is allowed and simply finds nothing.
    EXPECT_FALSE(FindNextName(name));
    EXPECT_FALSE(FindFirstName((dir_ / "*.none").c_str(), name));
    EXPECT_EQ(name.GetLength(), 0u);
}

} // namespace
