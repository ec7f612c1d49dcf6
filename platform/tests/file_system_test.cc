#include "platform/file_system.h"

#include <stdlib.h>

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/file_error.h"
#include "platform/tests/temp_directory.h"

namespace {

using namespace platform;

// Sets or unsets environment variables for one test and puts them back.
class EnvironmentGuard {
public:
    explicit EnvironmentGuard(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~EnvironmentGuard() {
        for (const auto& [name, value] : saved_) {
            Set(name.c_str(), value);
        }
    }
    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(FileSystemTest, ExistsAndDeleteFindNamesInAnyCase) {
    TempDirectory dir;
    dir.Write("Sub/lvwin.mnu", "x");
    EXPECT_TRUE(PathExists(dir / "SUB\\LVWIN.MNU"));
    EXPECT_TRUE(PathExists(dir / "sub")) << "directories exist too";
    EXPECT_FALSE(PathExists(dir / "other.mnu"));
    EXPECT_FALSE(PathExists(""));

    EXPECT_FALSE(DeleteFileName(dir / "sub"));
    EXPECT_EQ(LastFileError(), kFileErrorAccessDenied);
    EXPECT_TRUE(DeleteFileName(dir / "SUB\\LVWIN.MNU"));
    EXPECT_FALSE(std::filesystem::exists(dir / "Sub/lvwin.mnu"));
    EXPECT_FALSE(DeleteFileName(dir / "SUB\\LVWIN.MNU"));
    EXPECT_EQ(LastFileError(), kFileErrorNotFound);
}

TEST(FileSystemTest, CurrentDirectoryComesInTheEngineText) {
    TempDirectory dir;
    dir.Write("caf\xC3\xA9/x", "");
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir / "caf\xC3\xA9");
    const std::string current = CurrentDirectory();
    std::filesystem::current_path(before);
    EXPECT_EQ(current, std::filesystem::canonical(dir.Path()).string() + "/caf\xE9");
}

TEST(FileSystemTest, TemporaryDirectoryTakesTempThenTmpThenTmpdir) {
    EnvironmentGuard guard{"TEMP", "TMP", "TMPDIR"};
    struct Case {
        std::optional<std::string> temp, tmp, tmpdir;
        std::string expected;
    };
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
    EXPECT_EQ(std::filesystem::path(name).filename(), "platform_file_system_test");
}

} // namespace
