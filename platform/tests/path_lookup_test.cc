#include "platform/path_lookup.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/tests/temp_directory.h"

namespace {

using platform::FindExistingPath;
using platform::PathForCreate;

class PathLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_.Write("lvwin.mnu", "menu");
        dir_.Write("Data/Sub/table.dat", "t");
        dir_.Write("caf\xC3\xA9.txt", "utf-8 name");
        dir_.Write("\xFF.bin", "raw name");
    }

    TempDirectory dir_;
};

TEST_F(PathLookupTest, FindsNamesInAnyCase) {
    const std::pair<std::string, std::string> cases[] = {
        {"lvwin.mnu", "lvwin.mnu"},
        {"LVWIN.MNU", "lvwin.mnu"},
        {"DATA\\SUB\\TABLE.DAT", "Data/Sub/table.dat"},
        {"data/Sub\\TABLE.dat", "Data/Sub/table.dat"},
        {"caf\xE9.txt", "caf\xC3\xA9.txt"},
        {"CAF\xC9.TXT", "caf\xC3\xA9.txt"},
        {"\xFF.bin", "\xFF.bin"},
        {"Data", "Data"},
    };
    for (const auto& [name, on_disk] : cases) {
        EXPECT_EQ(FindExistingPath(dir_.Path() + "\\" + name), dir_ / on_disk) << name;
    }
}

TEST_F(PathLookupTest, MissingNamesGiveNothing) {
    for (const std::string name : {"nothing.dat", "DATA\\nothing\\table.dat", "lvwin.mnu\\x"}) {
        EXPECT_EQ(FindExistingPath(dir_ / name), "") << name;
    }
    EXPECT_EQ(FindExistingPath(""), "");
}

TEST_F(PathLookupTest, TheNameAsWrittenWinsThenTheSmallestMatch) {
    dir_.Write("Mixed.txt", "1");
    dir_.Write("mixed.txt", "2");
    dir_.Write("MIXED.txt", "3");
    EXPECT_EQ(FindExistingPath(dir_ / "mixed.txt"), dir_ / "mixed.txt");
    EXPECT_EQ(FindExistingPath(dir_ / "MIXED.TXT"), dir_ / "MIXED.txt");
}

TEST_F(PathLookupTest, RelativeNamesStartFromTheCurrentDirectory) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir_.Path());
    const std::string found = FindExistingPath("DATA\\SUB\\TABLE.DAT");
    std::filesystem::current_path(before);
    EXPECT_EQ(found, "Data/Sub/table.dat");
}

TEST_F(PathLookupTest, CreatesInTheExistingDirectoryUnderTheNameGiven) {
    EXPECT_EQ(PathForCreate(dir_ / "LVWIN.MNU"), dir_ / "lvwin.mnu")
        << "an existing file is reused";
    EXPECT_EQ(PathForCreate(dir_.Path() + "\\DATA\\SUB\\NEW.DAT"), dir_ / "Data/Sub/NEW.DAT");
    EXPECT_EQ(PathForCreate(dir_ / "caf\xE9-new"), dir_ / "caf\xC3\xA9-new");
    EXPECT_EQ(PathForCreate(dir_ / "missing\\NEW.DAT"), dir_ / "missing/NEW.DAT");
    EXPECT_EQ(PathForCreate("plain.dat"), "plain.dat");
}

TEST_F(PathLookupTest, KeptListingsServeTheScopeAndEndWithIt) {
    {
        const platform::ScopedDirectoryListings outer;
        EXPECT_EQ(FindExistingPath(dir_ / "LVWIN.MNU"), dir_ / "lvwin.mnu");
        dir_.Write("Later.txt", "made inside the scope");
        {
            const platform::ScopedDirectoryListings inner;
            EXPECT_EQ(FindExistingPath(dir_ / "Later.txt"), dir_ / "Later.txt")
                << "a name as written needs no listing";
            EXPECT_EQ(FindExistingPath(dir_ / "LATER.TXT"), "")
                << "the listing read before the file was made is kept";
        }
        EXPECT_EQ(FindExistingPath(dir_ / "LATER.TXT"), "") << "the outer scope still keeps it";
    }
    EXPECT_EQ(FindExistingPath(dir_ / "LATER.TXT"), dir_ / "Later.txt");
}

} // namespace
