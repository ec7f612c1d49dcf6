/*
 * Runs conversions through a small test library in place of the filter selector and checks the
 * result codes, the files written and the path the library is loaded from. The program directory
 * decides which library is called, so the failure cases switch it before converting.
 */
#include "documents/selector_conversion.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "documents/tests/conversion_test_support.h"
#include "platform/file_system.h"

namespace {

class SelectorConversionTest : public SelectorTest {
protected:
    static std::int32_t Convert(const std::string& source, const std::string& target) {
        return ConvertThroughSelector(CDynString(source.c_str()), CDynString(target.c_str()));
    }
};

TEST_F(SelectorConversionTest, TextBecomesMdfAndBack) {
    files_.Write("in.txt", "one\ntwo <b>\n");
    ASSERT_EQ(Convert(files_ / "in.txt", files_ / "out.mdf"), 0);
    // Angle brackets in text would read as codes, so they are escaped as a backslash and three
    // decimal digits: the opening one is character 60 and gives \060.
    EXPECT_EQ(FileContents(files_ / "out.mdf"),
              "<dx0s\"MDF file\"><da0s\"AS\"><pa1n1024>one<pa1n1024>two \\060b\\062");
    ASSERT_EQ(Convert(files_ / "out.mdf", files_ / "back.txt"), 0);
    EXPECT_EQ(FileContents(files_ / "back.txt"), "one\ntwo <b>\n");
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
        // A failure must leave no target. The cases share its name, so a leftover would also show
        // in the cases after it.
        EXPECT_FALSE(std::filesystem::exists(files_ / "out.mdf")) << c.directory;
    }
}

TEST_F(SelectorConversionTest, LongPathsReachTheSelectorWhole) {
    const std::string directory = LongDirectory(files_);
    const std::string source = LongName(directory, "1.txt");
    const std::string target = LongName(directory, "2.mdf");
    ASSERT_EQ(source.size(), 200u);
    ASSERT_EQ(target.size(), 200u);
    std::ofstream(source) << "long\n";
    ASSERT_EQ(Convert(source, target), 0);
    EXPECT_EQ(FileContents(target), "<dx0s\"MDF file\"><da0s\"AS\"><pa1n1024>long");
    // Just the source and the target exist; a name cut short on the way would have put a file
    // elsewhere or left the target missing.
    EXPECT_EQ(DirectoryEntries(directory).size(), 2u);
}

TEST_F(SelectorConversionTest, TheSelectorIsNamedByItsFullPath) {
    EXPECT_EQ(std::string(SelectorLibraryPath().GetStr()), kTestSelector + "/libfltsel32.so");
    const std::string programDirectory =
        std::filesystem::path(platform::ModuleFileName()).parent_path().string();
    // With an empty or relative home the library is looked for beside the running program, and the
    // path is joined with a backslash instead of a slash.
    for (const char* home : {"", "relative/"}) {
        InitFileAreas(home);
        EXPECT_EQ(std::string(SelectorLibraryPath().GetStr()),
                  programDirectory + "\\libfltsel32.so")
            << home;
    }
}

} // namespace
