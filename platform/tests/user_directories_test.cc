/*
 * Checks where the user's cache and data directories lie for a given environment, and that
 * directories are made with access for the user alone. An absolute XDG variable comes first, then
 * a fixed place under HOME, and the cache directory is an empty string when neither is set.
 */
#include "platform/user_directories.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/tests/environment_guard.h"
#include "platform/tests/temp_directory.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

// The mask 07777 also keeps the set-user, set-group and sticky bits, so a comparison with 0700
// requires them to be clear.
mode_t Mode(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

TEST(UserDirectoriesTest, CacheDirectoryFollowsTheEnvironment) {
    EnvironmentGuard guard({"XDG_CACHE_HOME", "XDG_DATA_HOME", "HOME"});
    // Clears the variables of the surrounding session first. The later steps build on each other,
    // and each call has to read the environment anew.
    guard.UnsetAll();
    EXPECT_EQ(UserCacheDirectory(), "");
    ::setenv("HOME", "/home/u", 1);
    EXPECT_EQ(UserCacheDirectory(), "/home/u/.cache/varnemont");
    ::setenv("XDG_CACHE_HOME", "relative/cache", 1);
    EXPECT_EQ(UserCacheDirectory(), "/home/u/.cache/varnemont")
        << "a relative value counts as unset";
    ::setenv("XDG_CACHE_HOME", "/var/cache/u", 1);
    EXPECT_EQ(UserCacheDirectory(), "/var/cache/u/varnemont");
    // XDG_DATA_HOME is still unset, so the data directory comes from HOME although the cache
    // directory no longer does.
    EXPECT_EQ(UserDataDirectory(), "/home/u/.local/share/varnemont");
}

TEST(UserDirectoriesTest, DirectoriesAreMadeForTheUserOnly) {
    TempDirectory dir;
    const std::string deep = dir / "a/b/c";
    ASSERT_TRUE(MakeUserOnlyDirectory(deep));
    EXPECT_EQ(Mode(deep), 0700u);
    // Missing parents are made on the way and get the same closed mode.
    EXPECT_EQ(Mode(dir / "a"), 0700u);
    ::chmod(deep.c_str(), 0755);
    ASSERT_TRUE(MakeUserOnlyDirectory(deep + "/")) << "an existing directory is closed again";
    EXPECT_EQ(Mode(deep), 0700u);

    fs::create_directory_symlink(deep, dir / "link");
    EXPECT_FALSE(MakeUserOnlyDirectory(dir / "link")) << "a link is refused";
    dir.Write("file", "x");
    EXPECT_FALSE(MakeUserOnlyDirectory(dir / "file"));
    EXPECT_FALSE(MakeUserOnlyDirectory(dir / "file/below"));
    EXPECT_FALSE(MakeUserOnlyDirectory(""));
}

} // namespace
