#include "platform/path_facts.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "platform/tests/temp_directory.h"

namespace {

TEST(PathFactsTest, TellsWhatANameDesignatesWithoutFollowingLinks) {
    TempDirectory scratch;
    const std::string base = scratch.Path() + "/";
    std::ofstream(base + "file") << "x";
    ASSERT_EQ(::mkdir((base + "dir").c_str(), 0700), 0);
    ASSERT_EQ(::symlink((base + "file").c_str(), (base + "link").c_str()), 0);
    ASSERT_EQ(::mkfifo((base + "fifo").c_str(), 0600), 0);

    struct Row {
        const char* name;
        platform::PathKind kind;
    };
    const Row rows[] = {
        {"file", platform::PathKind::kRegularFile},  {"dir", platform::PathKind::kDirectory},
        {"link", platform::PathKind::kSymbolicLink}, {"fifo", platform::PathKind::kOther},
        {"missing", platform::PathKind::kMissing},   {"FILE", platform::PathKind::kMissing},
    };
    for (const Row& row : rows) {
        const platform::PathFacts facts = platform::InspectPathEntry(base + row.name);
        EXPECT_EQ(facts.kind, row.kind) << row.name;
        EXPECT_EQ(facts.ownedByUser, row.kind != platform::PathKind::kMissing) << row.name;
    }

    const std::string resolved = platform::ResolvedPath(scratch.Path());
    EXPECT_EQ(platform::ResolvedPath(base + "dir/../link"), resolved + "/file");
    EXPECT_EQ(platform::ResolvedPath(base + "missing"), "");
}

} // namespace
