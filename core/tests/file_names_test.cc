#include "core/file_names.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "platform/tests/temp_directory.h"

namespace {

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
    EXPECT_FALSE(FileExists(AREA_HOME, "")) << "not the area's directory";
    EXPECT_FALSE(FileExists(AREA_USER, "LVWIN.MNU"))
        << "the empty user area is the current directory";
    EXPECT_EQ(GetFileSize(AREA_HOME, "LVWIN.MNU"), 9);
    EXPECT_EQ(GetFileSize(AREA_HOME, "OTHER.MNU"), -1);
    EXPECT_EQ(GetFileSize(AREA_HOME, "PACKS"), -1);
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
    for (bool more = FindFirstName(pattern, name); more; more = FindNextName(name)) {
        names.emplace_back(name.GetStr());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Base.lex", "extra.LEX"}));
    EXPECT_EQ(name.GetLength(), 0u);

    ASSERT_TRUE(FindFirstName(pattern, name));
    ASSERT_TRUE(FindFirstName((dir_ / "packs/*.txt").c_str(), name)) << "a new search ends the old";
    EXPECT_EQ(std::string(name.GetStr()), "readme.txt");
    EXPECT_FALSE(FindNextName(name));
    FindCloseSearch();
    EXPECT_FALSE(FindNextName(name));
    EXPECT_FALSE(FindFirstName((dir_ / "*.none").c_str(), name));
    EXPECT_EQ(name.GetLength(), 0u);
}

} // namespace
