/*
 * Runs small system programs through RunMeasured and checks the exit status, the captured output
 * and the measured time and memory.
 */
#include "platform/child_process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

TEST(RunMeasured, GivesStatusOutputTimeAndMemory) {
    // The process id keeps test processes that run at the same time from sharing one output file.
    const std::string output =
        (std::filesystem::temp_directory_path() / ("child-run-" + std::to_string(::getpid())))
            .string();
    platform::ChildRun run;
    ASSERT_TRUE(platform::RunMeasured("/bin/echo", {"one", "two"}, output, run));
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_GT(run.seconds, 0);
    EXPECT_GT(run.peakResidentKilobytes, 0);
    std::ifstream in(output);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "one two\n");
    std::filesystem::remove(output);

    // A nonzero exit status is still a successful run; only a program that cannot be started gives
    // false.
    ASSERT_TRUE(platform::RunMeasured("/bin/false", {}, "/dev/null", run));
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_FALSE(platform::RunMeasured("/nonexistent/program", {}, "/dev/null", run));
    EXPECT_GT(platform::PeakResidentKilobytes(), 0);
}

} // namespace
