#include "documents/selector_conversion.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "documents/mdf_status.h"
#include "platform/file_system.h"
#include "platform/tests/temp_directory.h"

namespace {

const std::string kTestSelector = LV_TEST_SELECTOR_DIRECTORY;
const std::string kSelectorWithoutEntry = LV_SELECTOR_WITHOUT_ENTRY_DIRECTORY;

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A test whose program directory (the home area) is chosen per test.
class SelectorConversionTest : public ::testing::Test {
protected:
    void TearDown() override { InitFileAreas(""); }

    static void UseProgramDirectory(const std::string& directory) {
        InitFileAreas((directory + "/").c_str());
    }
    static std::int32_t Convert(const std::string& source, const std::string& target) {
        return ConvertThroughSelector(CDynString(source.c_str()), CDynString(target.c_str()));
    }

    TempDirectory files_;
};

TEST_F(SelectorConversionTest, TextBecomesMdfAndBack) {
    UseProgramDirectory(kTestSelector);
    files_.Write("in.txt", "one\ntwo <b>\n");
    ASSERT_EQ(Convert(files_ / "in.txt", files_ / "out.mdf"), 0);
    EXPECT_EQ(Contents(files_ / "out.mdf"),
              "<dx0s\"MDF file\"><da0s\"AS\"><pa1n1024>one<pa1n1024>two \\060b\\062");
    ASSERT_EQ(Convert(files_ / "out.mdf", files_ / "back.txt"), 0);
    EXPECT_EQ(Contents(files_ / "back.txt"), "one\ntwo <b>\n");
}

TEST_F(SelectorConversionTest, ASelectorThatCannotBeCalledGivesItsCode) {
    const TempDirectory empty;
    const struct {
        std::string directory;
        const char* source;
        std::int32_t result;
    } cases[] = {
        {empty.Path(), "in.txt", kSelectorNotLoaded},
        {kSelectorWithoutEntry, "in.txt", kSelectorEntryMissing},
        {kTestSelector, "missing.txt", 513}, // the selector's own answer
    };
    files_.Write("in.txt", "text\n");
    for (const auto& c : cases) {
        UseProgramDirectory(c.directory);
        EXPECT_EQ(Convert(files_ / c.source, files_ / "out.mdf"), c.result) << c.directory;
        EXPECT_FALSE(std::filesystem::exists(files_ / "out.mdf")) << c.directory;
    }
}

TEST_F(SelectorConversionTest, LongPathsReachTheSelectorWhole) {
    UseProgramDirectory(kTestSelector);
    // Names of exactly 200 characters, far beyond what a 128-byte buffer
    // holds, that differ only after their 127th character.
    const std::string directory = files_ / std::string(150 - files_.Path().size(), 'd');
    std::filesystem::create_directories(directory);
    const std::string stem = directory + "/" + std::string(200 - directory.size() - 6, 'n');
    const std::string source = stem + "1.txt";
    const std::string target = stem + "2.mdf";
    ASSERT_EQ(source.size(), 200u);
    ASSERT_EQ(target.size(), 200u);
    std::ofstream(source) << "long\n";
    ASSERT_EQ(Convert(source, target), 0);
    EXPECT_EQ(Contents(target), "<dx0s\"MDF file\"><da0s\"AS\"><pa1n1024>long");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory),
                            std::filesystem::directory_iterator()),
              2);
}

TEST_F(SelectorConversionTest, TheSelectorIsNamedByItsFullPath) {
    UseProgramDirectory(kTestSelector);
    EXPECT_EQ(std::string(SelectorLibraryPath().GetStr()), kTestSelector + "/libfltsel32.so");
    const std::string programDirectory =
        std::filesystem::path(platform::ModuleFileName()).parent_path().string();
    for (const char* home : {"", "relative/"}) {
        InitFileAreas(home);
        EXPECT_EQ(std::string(SelectorLibraryPath().GetStr()),
                  programDirectory + "\\libfltsel32.so")
            << home;
    }
}

} // namespace
