/*
 * Checks when an MdfTarget changes what is on disk. The tests build a target on a path under the
 * scratch home folder, let it go with or without Finish, then read the file's bytes and count the
 * folder's entries. The count shows whether anything was left beside out.mdf.
 */
#include "filters/mdf/mdf_target.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "documents/tests/mdf_test_support.h"

namespace {

namespace fs = std::filesystem;

class MdfTargetTest : public ScratchAreaTest {
protected:
    std::string Contents() const {
        std::ifstream in(path_, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Counts the direct entries of the folder, subfolders included, without descending into them.
    std::size_t FilesInHome() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(home_.Path()), fs::directory_iterator()));
    }

    const std::string path_ = std::string(home_.Path()) + "/out.mdf";
};

// A target given up leaves the file that was there and nothing else; a
// finished one replaces it, and finishing twice writes once.
TEST_F(MdfTargetTest, OnlyAFinishedTargetReplacesTheFileThatWasThere) {
    // The temporary stream closes at the end of this statement, so "old" is on disk before a
    // target opens the same path.
    std::ofstream(path_, std::ios::binary) << "old";
    {
        // The inner block ends the target's life before the checks below, so they also cover what
        // its destructor does.
        MdfTarget target(CDynString(path_.c_str()));
        ASSERT_TRUE(target.IsOpen());
        target.Document().SetName("T");
    }
    EXPECT_EQ(Contents(), "old");
    EXPECT_EQ(FilesInHome(), 1u);
    {
        MdfTarget target(CDynString(path_.c_str()));
        ASSERT_TRUE(target.IsOpen());
        target.Document().SetName("T");
        EXPECT_EQ(target.Finish(), 0);
        EXPECT_EQ(target.Finish(), 0);
    }
    EXPECT_NE(Contents(), "old");
    EXPECT_FALSE(Contents().empty());
    EXPECT_EQ(FilesInHome(), 1u);
}

TEST_F(MdfTargetTest, AFolderThatIsMissingGivesNoTarget) {
    const std::string missing = std::string(home_.Path()) + "/missing/out.mdf";
    const MdfTarget target(CDynString(missing.c_str()));
    EXPECT_FALSE(target.IsOpen());
    // The target must not create the folder it lacks.
    EXPECT_FALSE(fs::exists(fs::path(missing).parent_path()));
}

} // namespace
