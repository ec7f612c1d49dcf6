/*
 * Checks how file names are resolved and split, and how directories are listed and files
 * described. The name tests work on the text of paths, while the listing tests run on a small
 * temporary tree that the fixture writes anew for each test.
 */
#include "platform/ui/dir_entry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/tests/temp_directory.h"

namespace {

TEST(DirEntryTest, ToAbsResolvesTheNameAgainstItsBase) {
    struct Case {
        const char* name;
        const char* base;
        bool made;
        const char* full;
    };
    // Going up stops at the root, a backslash separates like a slash, an absolute name ignores its
    // base, and a slash at the end is dropped. A relative base cannot make the name absolute:
    // ToAbs returns false and leaves it as it was.
    const Case cases[] = {
        {"b", "/a", true, "/a/b"},           {"..", "/a/b", true, "/a"},
        {"../..", "/a", true, "/"},          {".\\c\\d", "/a", true, "/a/c/d"},
        {"/x/./y/../z", "/a", true, "/x/z"}, {"sub/", "/a/", true, "/a/sub"},
        {"b", "relative", false, "b"},
    };
    for (const Case& c : cases) {
        // ToAbs changes the entry itself, so each case needs a fresh one.
        svl::DirEntry entry{svl::String(c.name)};
        EXPECT_EQ(entry.ToAbs(svl::DirEntry(svl::String(c.base))), c.made) << c.name;
        EXPECT_EQ(entry.GetFull(), svl::String(c.full)) << c.name;
    }
}

TEST(DirEntryTest, NamesAndParents) {
    EXPECT_EQ(svl::DirEntry("/a/b.txt").GetName(), svl::String("b.txt"));
    EXPECT_EQ(svl::DirEntry("/a/b.txt").GetPath(), svl::DirEntry("/a"));
    EXPECT_EQ(svl::DirEntry("/a").GetPath(), svl::DirEntry("/"));
    EXPECT_EQ(svl::DirEntry("/").GetName(), svl::String("/"));
    EXPECT_EQ(svl::DirEntry("b.txt").GetName(), svl::String("b.txt"));
}

TEST(DirEntryTest, RelativeNamesStandOnTheCurrentDirectory) {
    svl::DirEntry entry("x");
    ASSERT_TRUE(entry.ToAbs());
    EXPECT_EQ(entry.GetFull(), svl::String(platform::CurrentDirectory() + "/x"));
}

class DirListingTest : public ::testing::Test {
protected:
    // The names mix upper and lower case on purpose: by plain byte order \"Zeta\" would come
    // before \"alpha.CDS\", and a pattern that minds case would miss one of the two cds files.
    DirListingTest() {
        work_.Write("Zeta/inner.txt", "z");
        work_.Write("alpha.CDS", "a");
        work_.Write("es.cds", "e");
        work_.Write("notes.txt", "n");
    }

    svl::DirEntry Work() const { return svl::DirEntry(svl::String(work_.Path())); }

    static std::vector<std::string> Names(const svl::Dir& dir) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < dir.Count(); ++i) {
            names.push_back(dir[i].GetName().Bytes());
        }
        return names;
    }

    TempDirectory work_;
};

TEST_F(DirListingTest, ListsEveryKindInNameOrderWithTheWayUp) {
    const svl::Dir dir(Work(), "*", svl::kFsysKindAll);
    EXPECT_EQ(Names(dir),
              (std::vector<std::string>{".", "..", "alpha.CDS", "es.cds", "notes.txt", "Zeta"}));
    // Entries hold their full path, not just the name listed.
    EXPECT_EQ(dir[5].GetFull(), svl::String(work_.Path() + "/Zeta"));
}

TEST_F(DirListingTest, PatternsIgnoreCaseAndMasksChooseKinds) {
    // Without a mask the pattern alone decides, and \".\" and \"..\" do not match it; with the
    // directory mask they count as directories.
    EXPECT_EQ(Names(svl::Dir(Work(), "*.CDS")), (std::vector<std::string>{"alpha.CDS", "es.cds"}));
    EXPECT_EQ(Names(svl::Dir(Work(), "*", svl::kFsysKindDir)),
              (std::vector<std::string>{".", "..", "Zeta"}));
}

TEST_F(DirListingTest, UpdateSeesChangesAndAMissingDirectoryListsNothing) {
    svl::Dir dir(Work(), "*.txt", svl::kFsysKindFile);
    EXPECT_EQ(dir.Count(), 1u);
    work_.Write("more.txt", "m");
    // Reads the directory again, which brings in more.txt beside notes.txt.
    dir.Update();
    EXPECT_EQ(dir.Count(), 2u);
    // The pattern and mask are kept and the new directory is read at once, with no call to Update.
    dir.SetDirectory(svl::DirEntry(svl::String(work_ / "Zeta")));
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"inner.txt"}));
    dir.SetDirectory(svl::DirEntry(svl::String(work_ / "missing")));
    EXPECT_EQ(dir.Count(), 0u);
}

TEST_F(DirListingTest, FileStatTellsKindsAndSizes) {
    EXPECT_TRUE(svl::FileStat(Work()).IsKind(svl::kFsysKindDir));
    const svl::FileStat file(svl::DirEntry(svl::String(work_ / "notes.txt")));
    EXPECT_EQ(file.GetKind(), svl::kFsysKindFile);
    // The fixture wrote the single byte \"n\" into this file.
    EXPECT_EQ(file.GetSize(), 1u);
    EXPECT_EQ(svl::FileStat(svl::DirEntry(svl::String(work_ / "none"))).GetKind(),
              svl::kFsysKindNone);
    // A name is found whatever its case, even where the file system tells cases apart.
    EXPECT_TRUE(svl::DirEntry(svl::String(work_ / "NOTES.TXT")).Exists());
    EXPECT_FALSE(svl::DirEntry(svl::String(work_ / "none")).Exists());
}

} // namespace
