/*
 * Runs ListVersions on directories made for each test and compares the complete result, so a wrong
 * order or an extra row fails as well as a missing one. SuiteDirectory creates the directory and
 * removes it when the test ends. Most notes are built in memory; the last test has objcopy add one
 * to a real program.
 */
#include "buildpeek/version_listing.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "buildpeek/tests/suite_directory.h"

namespace buildpeek {
namespace {

namespace fs = std::filesystem;

TEST(VersionListingTest, ListsNotedProgramsAndLibrariesInNameOrder) {
    testing::SuiteDirectory directory("buildpeek-listing");
    directory.FillAsInstalled();
    const std::vector<VersionRow> expected{
        {"lexsrv", "1.4.0"}, {"libfltrtf32.so", "1.3.9"}, {"lvtrans", "1.4.2"}};
    EXPECT_EQ(ListVersions(directory.Path().string()), expected);
}

TEST(VersionListingTest, NoteWithoutFileVersionGivesAnEmptyVersion) {
    testing::SuiteDirectory directory("buildpeek-no-version");
    platform::testing::ElfFixture fixture;
    // The block exists but holds only a CompanyName. The file must therefore be listed with an
    // empty version, unlike a file without a note, which is left out.
    fixture.notes = platform::testing::Note(
        platform::kVersionNoteOwner, platform::kVersionNoteType,
        platform::EncodeVersionBlock({"040904E4", {{"CompanyName", "Varnemont"}}}));
    testing::WriteFile(directory.Path() / "libbare.so", platform::testing::BuildElf(fixture).bytes,
                       false);
    EXPECT_EQ(ListVersions(directory.Path().string()),
              (std::vector<VersionRow>{{"libbare.so", ""}}));
}

// A missing directory is reported to the lister as an error code and ends as an empty list, not as
// an exception.
TEST(VersionListingTest, EmptyOrMissingDirectoryListsNothing) {
    testing::SuiteDirectory directory("buildpeek-empty");
    EXPECT_TRUE(ListVersions(directory.Path().string()).empty());
    EXPECT_TRUE(ListVersions((directory.Path() / "missing").string()).empty());
}

// The build's own program, copied and given a note by the binary tools as
// the build gives one: the reader finds it among the real sections.
TEST(VersionListingTest, ReadsNotesAddedToTheBuiltProgram) {
    // The shell's result is nonzero when the tool cannot be run, and the test is then skipped
    // instead of failed.
    if (std::system("objcopy --version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "objcopy is not installed";
    testing::SuiteDirectory directory("buildpeek-built");
    const fs::path note = directory.Path() / "note.bin";
    testing::WriteFile(note, platform::testing::VersionNoteBytes("040904E4", "2.0.1"), false);
    // Writes a copy of the program under the given name with the note as an extra section; the
    // program itself stays unchanged.
    auto add_note = [&](const char* name) {
        const std::string command =
            "objcopy --add-section .note.varnemont.version=" + note.string() +
            " " TEST_PROGRAM " " + (directory.Path() / name).string();
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    };
    add_note("buildpeek");
    add_note("lexsrv");
    add_note("libcopy.so");
    // The copy without an added section must be missing from the result.
    fs::copy_file(TEST_PROGRAM, directory.Path() / "unnoted");
    fs::remove(note);
    const std::vector<VersionRow> expected{
        {"buildpeek", "2.0.1"}, {"lexsrv", "2.0.1"}, {"libcopy.so", "2.0.1"}};
    EXPECT_EQ(ListVersions(directory.Path().string()), expected);
}

} // namespace
} // namespace buildpeek
