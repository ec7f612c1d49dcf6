/*
 * Checks how private directories, unique files and files beside a target are created, and how
 * empty directories are removed. The creating functions return the new path, or an empty string on
 * failure, and the tests read the reason from LastFileError straight after the failed call. Each
 * test works in a TempDirectory of its own, which removes whatever is left.
 */
#include "platform/temp_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/file_error.h"
#include "platform/tests/temp_directory.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

// Uses lstat, so a symbolic link is reported as a link and not as its target. The result keeps the
// file type bits, which S_ISDIR and S_ISREG need, so callers mask with 0777 to compare
// permissions. If lstat fails, the zeroed structure gives 0.
mode_t Mode(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode;
}

TEST(TempFileTest, PrivateDirectoryIsNewAndClosedToOthers) {
    TempDirectory parent;
    const std::string first = MakePrivateDirectory(parent.Path(), "lv");
    // The parent is accepted with or without a slash at its end, and the same prefix must still
    // give a different name.
    const std::string second = MakePrivateDirectory(parent.Path() + "/", "lv");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(fs::path(first).parent_path(), fs::path(parent.Path()));
    // With start position 0, rfind can match only at the beginning, so this tests for the prefix.
    EXPECT_EQ(fs::path(first).filename().string().rfind("lv", 0), 0u);
    EXPECT_TRUE(S_ISDIR(Mode(first)));
    EXPECT_EQ(Mode(first) & 0777, 0700u);
    EXPECT_TRUE(IsPrivateDirectory(first));
}

TEST(TempFileTest, MissingParentGivesNoDirectory) {
    TempDirectory parent;
    EXPECT_EQ(MakePrivateDirectory(parent / "missing", "lv"), "");
    EXPECT_EQ(LastFileError(), kFileErrorNotFound);
}

TEST(TempFileTest, DirectoriesOpenToOthersOrLinkedAreNotPrivate) {
    TempDirectory parent;
    const std::string open_dir = parent / "open";
    fs::create_directory(open_dir);
    // This is mode 0750: read and search permission for the group is enough to make a directory
    // not private, even without write permission.
    fs::permissions(open_dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    EXPECT_FALSE(IsPrivateDirectory(open_dir));

    const std::string own = MakePrivateDirectory(parent.Path(), "lv");
    const std::string link = parent / "link";
    // The target itself passes as private, so the refusal is about the link.
    fs::create_directory_symlink(own, link);
    EXPECT_FALSE(IsPrivateDirectory(link));
    EXPECT_FALSE(IsPrivateDirectory(parent / "missing"));
    parent.Write("plain", "x");
    EXPECT_FALSE(IsPrivateDirectory(parent / "plain"));
}

TEST(TempFileTest, UniqueFilesAreNewEmptyAndForTheUserOnly) {
    TempDirectory parent;
    const std::string dir = MakePrivateDirectory(parent.Path(), "lv");
    std::set<std::string> names;
    // The files stay in place during the loop, so every round has to find a name that is not
    // taken. The set catches a repeated one, because insert then reports false.
    for (int i = 0; i < 20; ++i) {
        const std::string name = CreateUniqueFile(dir, "TEMP", ".$$$");
        ASSERT_FALSE(name.empty());
        EXPECT_TRUE(names.insert(name).second) << name;
        const fs::path path(name);
        EXPECT_EQ(path.parent_path(), fs::path(dir));
        const std::string file = path.filename().string();
        // The 14 characters are the prefix of 4, a varying part of 6 and the suffix of 4, which is
        // why the suffix starts at 10.
        EXPECT_EQ(file.size(), 14u) << file;
        EXPECT_EQ(file.substr(0, 4), "TEMP");
        EXPECT_EQ(file.substr(10), ".$$$");
        EXPECT_TRUE(S_ISREG(Mode(name)));
        EXPECT_EQ(Mode(name) & 0777, 0600u);
        EXPECT_EQ(fs::file_size(path), 0u);
    }
}

TEST(TempFileTest, UniqueFileNeedsAnExistingDirectory) {
    TempDirectory parent;
    EXPECT_EQ(CreateUniqueFile(parent / "missing", "TEMP", ".$$$"), "");
    EXPECT_EQ(LastFileError(), kFileErrorNotFound);
}

TEST(TempFileTest, AFileBesideATargetIsNewAndHasTheUsualPermissions) {
    TempDirectory parent;
    // Unlike CreateUniqueFile, which gives 0600, this function follows the umask. A fixed umask of
    // 022 makes the result predictable: 0666 without the bits of 022 is 0644.
    const mode_t previous = ::umask(022);
    std::set<std::string> names;
    for (int i = 0; i < 20; ++i) {
        const std::string name = CreateFileBeside(parent / "report.txt");
        ASSERT_FALSE(name.empty());
        EXPECT_TRUE(names.insert(name).second) << name;
        const fs::path path(name);
        EXPECT_EQ(path.parent_path(), fs::path(parent.Path()));
        const std::string file = path.filename().string();
        // The first 12 characters are a dot, the 10 of "report.txt" and another dot; 6 varying
        // characters and ".part" follow.
        EXPECT_EQ(file.substr(0, 12), ".report.txt.") << file;
        EXPECT_EQ(file.substr(12 + 6), ".part") << file;
        EXPECT_TRUE(S_ISREG(Mode(name)));
        EXPECT_EQ(Mode(name) & 0777, 0644u);
        EXPECT_EQ(fs::file_size(path), 0u);
    }
    ::umask(previous);
    // The target file need not exist, as the loop above shows, but its directory must.
    EXPECT_EQ(CreateFileBeside(parent / "missing/report.txt"), "");
    EXPECT_EQ(LastFileError(), kFileErrorNotFound);
}

TEST(TempFileTest, OnlyEmptyDirectoriesAreRemoved) {
    TempDirectory parent;
    const std::string dir = MakePrivateDirectory(parent.Path(), "lv");
    const std::string file = CreateUniqueFile(dir, "TEMP", "");
    ASSERT_FALSE(file.empty());
    EXPECT_FALSE(RemoveEmptyDirectory(dir));
    EXPECT_EQ(LastFileError(), kFileErrorDirectoryNotEmpty);
    EXPECT_TRUE(fs::exists(file));

    fs::remove(file);
    EXPECT_TRUE(RemoveEmptyDirectory(dir));
    EXPECT_FALSE(fs::exists(dir));
    // Removing a directory that is already gone counts as a failure.
    EXPECT_FALSE(RemoveEmptyDirectory(dir));
}

} // namespace
