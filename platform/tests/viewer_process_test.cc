#include "platform/viewer_process.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/registry_store.h"
#include "platform/tests/environment_guard.h"
#include "platform/tests/temp_directory.h"

namespace {

using platform::ViewerStatus;

class ViewerProcessTest : public ::testing::Test {
protected:
    ViewerProcessTest() {
        ::setenv("XDG_CONFIG_HOME", (work_ / "config").c_str(), 1);
        const char* path = std::getenv("PATH");
        ::setenv("PATH", (work_ / "bin:" + (path != nullptr ? path : "/usr/bin:/bin")).c_str(), 1);
        // The stub writes each argument it gets, its own name first, one a
        // line, and puts the record in place when complete.
        work_.Write("bin/viewer", "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > '" +
                                      (work_ / "args.part") + "' && mv '" + (work_ / "args.part") +
                                      "' '" + (work_ / "args") + "'\n");
        ::chmod((work_ / "bin/viewer").c_str(), 0755);
    }

    void SetViewer(const std::string& viewer) {
        platform::RegistryStore store;
        store.Write(platform::RegistryRoot::kCurrentUser, platform::kViewerSettingsKey,
                    platform::kReportViewerSetting, viewer);
        ASSERT_EQ(store.Save(), platform::RegistryStatus::kOk);
    }

    // The lines the stub recorded, once it has run.
    std::vector<std::string> RecordedArguments() const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!std::filesystem::exists(work_ / "args") &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::ifstream file(work_ / "args");
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    EnvironmentGuard environment_{"XDG_CONFIG_HOME", "PATH"};
    TempDirectory work_;
};

TEST_F(ViewerProcessTest, ThePathIsOneArgumentWhateverItHolds) {
    SetViewer(work_ / "bin/viewer");
    const std::string report = work_ / "my report; x.txt $(touch gone)";
    ASSERT_EQ(platform::SpawnViewer(report), ViewerStatus::kStarted);
    EXPECT_EQ(RecordedArguments(), (std::vector<std::string>{work_ / "bin/viewer", report}));
    EXPECT_FALSE(std::filesystem::exists(work_ / "gone"));
}

TEST_F(ViewerProcessTest, ABareNameIsFoundInPath) {
    SetViewer("viewer");
    EXPECT_EQ(platform::ViewerProgram(), work_ / "bin/viewer");
    ASSERT_EQ(platform::SpawnViewer("report.txt"), ViewerStatus::kStarted);
    EXPECT_EQ(RecordedArguments().size(), 2u);
}

TEST_F(ViewerProcessTest, NoExecutableViewerIsReported) {
    for (const std::string& viewer :
         {std::string("bin/viewer"), work_ / "bin/missing", std::string("missing"), work_.Path()}) {
        SetViewer(viewer);
        EXPECT_EQ(platform::ViewerProgram(), "") << viewer;
        EXPECT_EQ(platform::SpawnViewer("report.txt"), ViewerStatus::kNoViewer) << viewer;
    }
    EXPECT_STRNE(platform::ViewerStatusText(ViewerStatus::kNoViewer), "");
}

TEST_F(ViewerProcessTest, WithoutASettingTheDefaultViewerIsLookedUp) {
    work_.Write(std::string("bin/") + platform::kDefaultViewer, "#!/bin/sh\n");
    ::chmod((work_ / (std::string("bin/") + platform::kDefaultViewer)).c_str(), 0755);
    EXPECT_EQ(platform::ViewerProgram(), work_ / (std::string("bin/") + platform::kDefaultViewer));
}

} // namespace
