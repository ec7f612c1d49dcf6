#include "buildpeek/version_listing.h"

#include <gtest/gtest.h>

#include "buildpeek/tests/suite_directory.h"

namespace buildpeek {
namespace {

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
    fixture.notes = platform::testing::Note(
        platform::kVersionNoteOwner, platform::kVersionNoteType,
        platform::EncodeVersionBlock({"040904E4", {{"CompanyName", "Varnemont"}}}));
    testing::WriteFile(directory.Path() / "libbare.so", platform::testing::BuildElf(fixture).bytes,
                       false);
    EXPECT_EQ(ListVersions(directory.Path().string()),
              (std::vector<VersionRow>{{"libbare.so", ""}}));
}

TEST(VersionListingTest, EmptyOrMissingDirectoryListsNothing) {
    testing::SuiteDirectory directory("buildpeek-empty");
    EXPECT_TRUE(ListVersions(directory.Path().string()).empty());
    EXPECT_TRUE(ListVersions((directory.Path() / "missing").string()).empty());
}

} // namespace
} // namespace buildpeek
