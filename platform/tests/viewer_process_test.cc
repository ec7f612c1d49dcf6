/*
 * Checks how the viewer program is found and started with a report's path as its argument. A stub
 * in a temporary bin directory, placed first in PATH, plays the viewer, and the arguments it
 * received show what was started.
 */
#include "platform/viewer_process.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/tests/environment_guard.h"
#include "platform/tests/temp_directory.h"
#include "platform/tests/viewer_stub.h"

namespace {

using platform::ViewerStatus;

class ViewerProcessTest : public ::testing::Test {
protected:
    ViewerProcessTest() {
        // The old search path is kept behind the temporary bin directory, so system commands are
        // still found. The slash operator binds before the plus, so the first part becomes the
        // directory's path followed by "/bin:".
        const char* path = std::getenv("PATH");
        ::setenv("PATH", (work_ / "bin:" + (path != nullptr ? path : "/usr/bin:/bin")).c_str(), 1);
    }

    EnvironmentGuard environment_{"PATH"};
    // Has to be declared before viewer_, which is constructed from it.
    TempDirectory work_;
    ViewerStub viewer_{work_, "bin/viewer"};
};

TEST_F(ViewerProcessTest, ThePathIsOneArgumentWhateverItHolds) {
    // Blanks, a semicolon and a command substitution would be split or run by a shell; the stub
    // must receive them unchanged in one argument.
    const std::string report = work_ / "my report; x.txt $(touch gone)";
    ASSERT_EQ(platform::SpawnViewer(report), ViewerStatus::kStarted);
    EXPECT_EQ(viewer_.Arguments(), (std::vector<std::string>{viewer_.Program(), report}));
    EXPECT_FALSE(std::filesystem::exists(work_ / "gone"));
}

TEST_F(ViewerProcessTest, ABareNameIsFoundInPath) {
    ViewerStub::SetViewer("viewer");
    EXPECT_EQ(platform::ViewerProgram(), viewer_.Program());
    ASSERT_EQ(platform::SpawnViewer("report.txt"), ViewerStatus::kStarted);
    EXPECT_EQ(viewer_.Arguments().size(), 2u);
}

TEST_F(ViewerProcessTest, NoExecutableViewerIsReported) {
    // The cases are a relative path with a slash, an absolute path to no file, a bare name that
    // PATH lacks, and a directory.
    for (const std::string& viewer :
         {std::string("bin/viewer"), work_ / "bin/missing", std::string("missing"), work_.Path()}) {
        ViewerStub::SetViewer(viewer);
        EXPECT_EQ(platform::ViewerProgram(), "") << viewer;
        EXPECT_EQ(platform::SpawnViewer("report.txt"), ViewerStatus::kNoViewer) << viewer;
    }
    EXPECT_FALSE(viewer_.HasRun());
    EXPECT_STRNE(platform::ViewerStatusText(ViewerStatus::kNoViewer), "");
}

TEST_F(ViewerProcessTest, WithoutASettingTheDefaultViewerIsLookedUp) {
    // An empty setting counts as none, so the default name is searched for in PATH.
    ViewerStub::SetViewer("");
    const std::string fallback = std::string("bin/") + platform::kDefaultViewer;
    work_.Write(fallback, "#!/bin/sh\n");
    ::chmod((work_ / fallback).c_str(), 0755);
    EXPECT_EQ(platform::ViewerProgram(), work_ / fallback);
}

} // namespace
