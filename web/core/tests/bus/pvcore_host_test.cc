// The web core in a host that links no toolkit (pvcore_host), run under a
// private session bus (dbus-run-session) with configuration and data
// directories of its own, where the bus starts the built lexsrv: the host
// loads the core, starts it, uses it, ends it and unloads it (or ends with
// the core loaded), and ends cleanly, with a display (offscreen) and
// without one.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

#include "platform/child_process.h"
#include "platform/tests/environment_guard.h"
#include "web/tests/server_home.h"

namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), {});
}

// What the host prints when PVInit answers `init` each time; `unloaded`,
// whether it unloads the core.
std::string HostOutput(int init, bool unloaded) {
    // The documentation lies beside the directory of the program that
    // loaded the core.
    const std::string about = "file://" + fs::path(TEST_HOST).parent_path().parent_path().string() +
                              "/share/doc/pagevox/about-es.html";
    std::string lines;
    for (int round = 0; round < 2; ++round) {
        lines += "init " + std::to_string(init) + "\n";
        lines += "count 0 " + std::to_string(20 + round) + "\n";
        lines += "about " + about + "\n";
        lines += "close 0\n";
    }
    return unloaded ? lines + "unloaded\n" : lines;
}

class PvCoreHostTest : public testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
        PrepareServerHome(TEST_SERVER, scratch_ / "documents", scratch_);
    }
    void TearDown() override { fs::remove_all(scratch_); }

    // Runs the host: it must end with status 0, which the sanitised build's
    // checkers deny it after a crash or a leak, also at its exit.
    std::string RunHost(const char* mode) {
        platform::ChildRun run;
        const fs::path out = scratch_ / "host.out";
        EXPECT_TRUE(platform::RunMeasured(TEST_HOST, {TEST_LIBRARY, mode}, out, run));
        const std::string text = FileText(out);
        EXPECT_EQ(run.exitStatus, 0) << "see the host's error output above\n" << text;
        return text;
    }

    EnvironmentGuard environment_{"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY",
                                  "XDG_CACHE_HOME"};
    fs::path scratch_ =
        fs::temp_directory_path() / ("pvcore_host_test-" + std::to_string(::getpid()));
};

TEST_F(PvCoreHostTest, AHostWithoutToolkitStartsUsesEndsAndUnloadsTheCoreAndEndsCleanly) {
    EXPECT_EQ(RunHost("unload"), HostOutput(0, true));
    // A host that never unloads the core ends as cleanly.
    EXPECT_EQ(RunHost("keep"), HostOutput(0, false));
}

TEST_F(PvCoreHostTest, WithoutADisplayTheCoreAnswersThatItIsNotStartedAndTheHostGoesOn) {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        ::unsetenv(name);
    EXPECT_EQ(RunHost("unload"), HostOutput(-1, true));
    EXPECT_EQ(RunHost("keep"), HostOutput(-1, false));
}

} // namespace
