// The program of the run directory, where the workbench's
// "~Conversación..." starts it: asked to stop with SIGTERM (as the
// workbench's "~Salir" does) while it shows its first box, it ends through
// its own event loop with its exit status, not by the signal.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/tests/temp_directory.h"

namespace {

// Whether the process `process` blocks SIGTERM (its "SigBlk" mask).
bool HoldsBackSigterm(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("SigBlk:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1) & 1) != 0;
    }
    return false;
}

TEST(ConverseProgramTest, EndsThroughItsOwnLoopOnSigterm) {
    const std::string program = LV_RUN_DIR "/converse";
    ASSERT_EQ(::access(program.c_str(), X_OK), 0);
    TempDirectory home;
    const std::string config = home / "config";
    const std::string data = home / "data";
    const pid_t child = ::fork();
    if (child == 0) {
        // No translator is installed here: the program says so and waits.
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        ::setenv("XDG_DATA_HOME", data.c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ASSERT_GT(child, 0);
    // A loaded machine may take seconds to reach main: the signal is sent
    // once the program holds it back, and a moment later, with its box up.
    for (int wait = 0; wait < 600 && !HoldsBackSigterm(child); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, WNOHANG), 0) << "the program ended by itself";
    ::kill(child, SIGTERM);
    pid_t ended = 0;
    for (int wait = 0; wait < 100 && ended == 0; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ended = ::waitpid(child, &status, WNOHANG);
    }
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        FAIL() << "the program did not end on SIGTERM";
    }
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

} // namespace
