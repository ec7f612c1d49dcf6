/*
 * Checks the file functions that work on names: existence, deletion, replacement, creation, times,
 * and the directories the process knows. Files are laid down through TempDirectory and the results
 * are looked at through std::filesystem, which takes names exactly as written and so shows which
 * spelling is really on disk. Text that comes back from the system is expected in a single-byte
 * encoding, not in the UTF-8 of the file names.
 */
#include "platform/file_system.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/file_error.h"
#include "platform/tests/environment_guard.h"
#include "platform/tests/temp_directory.h"

namespace {

using namespace platform;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Files(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileSystemTest, ExistsAndDeleteFindNamesInAnyCase) {
    TempDirectory dir;
    dir.Write("Sub/lvwin.mnu", "x");
    // Two things are resolved at once here: the backslash as a separator, and the case of both the
    // directory and the file.
    EXPECT_TRUE(PathExists(dir / "SUB\\LVWIN.MNU"));
    EXPECT_TRUE(PathExists(dir / "sub")) << "directories exist too";
    EXPECT_FALSE(PathExists(dir / "other.mnu"));
    EXPECT_FALSE(PathExists(""));

    // Deleting is for files only. The directory exists, so the reason is denied access and not a
    // missing name.
    EXPECT_FALSE(DeleteFileName(dir / "sub"));
    EXPECT_EQ(LastFileError(), kFileErrorAccessDenied);
    EXPECT_TRUE(DeleteFileName(dir / "SUB\\LVWIN.MNU"));
    EXPECT_FALSE(std::filesystem::exists(dir / "Sub/lvwin.mnu"));
    EXPECT_FALSE(DeleteFileName(dir / "SUB\\LVWIN.MNU"));
    EXPECT_EQ(LastFileError(), kFileErrorNotFound);
}

TEST(FileSystemTest, ReplaceFindsBothNamesInAnyCase) {
    TempDirectory dir;
    dir.Write("Sub/Target.Txt", "old");
    dir.Write("new.tmp", "new");
    SetLastFileError(kFileErrorNone);
    // A missing source has to be noticed before the target is touched, so the old contents must
    // still be there afterwards.
    EXPECT_FALSE(ReplaceFileName(dir / "missing.tmp", dir / "SUB\\TARGET.TXT"));
    EXPECT_EQ(LastFileError(), kFileErrorNotFound);
    EXPECT_EQ(ReadAll(dir / "Sub/Target.Txt"), "old");

    ASSERT_TRUE(ReplaceFileName(dir / "NEW.TMP", dir / "SUB\\TARGET.TXT"));
    // One entry, still spelled Target.Txt, shows that the new contents took over the old name and
    // that no TARGET.TXT was made beside it.
    EXPECT_EQ(Files(dir / "Sub"), std::vector<std::string>{"Target.Txt"})
        << "the existing file is replaced where it is";
    EXPECT_EQ(ReadAll(dir / "Sub/Target.Txt"), "new");
    EXPECT_FALSE(std::filesystem::exists(dir / "new.tmp"));

    dir.Write("other.tmp", "other");
    ASSERT_TRUE(ReplaceFileName(dir / "other.tmp", dir / "SUB\\Fresh.txt"));
    EXPECT_EQ(Files(dir / "Sub"), (std::vector<std::string>{"Fresh.txt", "Target.Txt"}))
        << "a new name is made as written in the directory found";
    EXPECT_EQ(ReadAll(dir / "Sub/Fresh.txt"), "other");
}

TEST(FileSystemTest, CurrentDirectoryComesInTheEngineText) {
    TempDirectory dir;
    dir.Write("caf\xC3\xA9/x", "");
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir / "caf\xC3\xA9");
    const std::string current = CurrentDirectory();
    // The current directory belongs to the whole process, so it is put back before anything is
    // checked and before the temporary directory goes away.
    std::filesystem::current_path(before);
    // The two UTF-8 bytes C3 A9 come back as the single byte E9. The expected path is made
    // canonical because the system reports the current directory with links resolved, and the
    // temporary directory may lie behind one.
    EXPECT_EQ(current, std::filesystem::canonical(dir.Path()).string() + "/caf\xE9");
}

TEST(FileSystemTest, TemporaryDirectoryTakesTempThenTmpThenTmpdir) {
    EnvironmentGuard guard{"TEMP", "TMP", "TMPDIR"};
    struct Case {
        std::optional<std::string> temp, tmp, tmpdir;
        std::string expected;
    };
    // The first variable with a value wins. An empty TEMP counts as not set, so the third row
    // falls through to TMP, and with none of the three set the answer is an empty string.
    const Case cases[] = {
        {"/t1", "/t2", "/t3", "/t1"},
        {std::nullopt, "/t2", "/t3", "/t2"},
        {"", "/t2", "/t3", "/t2"},
        {std::nullopt, std::nullopt, "/t3", "/t3"},
        {std::nullopt, std::nullopt, std::nullopt, ""},
        {"/caf\xC3\xA9", std::nullopt, std::nullopt, "/caf\xE9"},
    };
    for (const Case& c : cases) {
        EnvironmentGuard::Set("TEMP", c.temp);
        EnvironmentGuard::Set("TMP", c.tmp);
        EnvironmentGuard::Set("TMPDIR", c.tmpdir);
        EXPECT_EQ(TemporaryDirectory(), c.expected);
    }
}

TEST(FileSystemTest, ModuleFileNameIsThisProgram) {
    const std::string name = ModuleFileName();
    EXPECT_EQ(name.front(), '/');
    // This ties the test to the name of its executable: renaming the build target breaks it.
    EXPECT_EQ(std::filesystem::path(name).filename(), "platform_file_system_test");
}

TEST(FileSystemTest, CreateNewFileClaimsOnlyAFreeName) {
    TempDirectory dir;
    EXPECT_TRUE(CreateNewFile(dir / "cche1.htm"));
    EXPECT_EQ(ReadAll(dir / "cche1.htm"), "");
    // The whole permission set is compared, so any access for group or others fails the test, not
    // just a missing owner bit.
    EXPECT_EQ(std::filesystem::status(dir / "cche1.htm").permissions() &
                  std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_FALSE(CreateNewFile(dir / "cche1.htm")) << "taken";
    // The link points to nothing, so a check that follows links would call the name free. The
    // claim has to look at the name itself, and must not create the file the link points to.
    std::filesystem::create_symlink(dir / "elsewhere", dir / "cche2.htm");
    EXPECT_FALSE(CreateNewFile(dir / "cche2.htm")) << "a dangling link is taken too";
    EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere"));
    EXPECT_FALSE(CreateNewFile(dir / "missing/cche3.htm"));
}

TEST(FileSystemTest, ModificationTimeOfAFile) {
    TempDirectory dir;
    dir.Write("page.htm", "x");
    // A time thirty hours back cannot be mistaken for the moment at which the file was written.
    const auto when = std::filesystem::file_time_type::clock::now() - std::chrono::hours(30);
    std::filesystem::last_write_time(dir / "page.htm", when);
    // The file clock may count from another epoch than the system clock, so the time is converted
    // first and then cut to whole seconds.
    const auto expected = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::file_clock::to_sys(when).time_since_epoch());
    EXPECT_EQ(FileModificationTime(dir / "page.htm"), expected.count());
    // A missing file gives -1, so callers must test for it before they use the result as a time.
    EXPECT_EQ(FileModificationTime(dir / "none.htm"), -1);
    EXPECT_TRUE(IsRegularFile(dir / "page.htm"));
    EXPECT_FALSE(IsRegularFile(dir.Path()));
    // The null device exists and can be opened, yet it is a device, so existence alone is not
    // enough.
    EXPECT_FALSE(IsRegularFile("/dev/null"));
    EXPECT_FALSE(IsRegularFile(dir / "none.htm"));
}

} // namespace
