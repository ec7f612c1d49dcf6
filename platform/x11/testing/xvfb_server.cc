/*
 * Runs a private Xvfb for a test program. The constructor spawns the server with a pipe as its
 * descriptor 3, reads the chosen display number from it and tries a connection; the display name,
 * which Started() tests, is set only when all of that worked. The destructor ends the server and
 * waits for it.
 */
#include "platform/x11/testing/xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include <gtest/gtest.h>

#include "platform/viewer_process.h"
#include "platform/x11/x11_connection.h"

extern char** environ;

namespace platform::x11 {
namespace {

constexpr int kStartSeconds = 10;

// Reads the display number that Xvfb writes to `fd` once it listens.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kStartSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd entry{fd, POLLIN, 0};
        // Waits 200 ms at most, so the deadline is checked again even when the server stays
        // silent.
        if (poll(&entry, 1, 200) <= 0)
            continue;
        char c = 0;
        // End of file means that Xvfb ended before it wrote a whole line.
        if (read(fd, &c, 1) != 1)
            return {};
        if (c == '\n')
            return number;
        number += c;
    }
    return {};
}

} // namespace

XvfbServer::XvfbServer() {
    const std::string program = FindProgram("Xvfb");
    if (program.empty())
        return;
    int pipeEnds[2];
    // The flag keeps both original ends out of the server, which gets only the copy at descriptor
    // 3.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 3);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string executable = program;
    std::string displayFd = "-displayfd";
    std::string three = "3";
    std::string screen = "-screen";
    std::string zero = "0";
    std::string geometry = "1280x1024x24";
    std::string noTcp = "-nolisten";
    std::string tcp = "tcp";
    // Without it the server resets whenever its last client leaves, and a
    // test connecting meanwhile is refused.
    std::string noReset = "-noreset";
    char* arguments[] = {executable.data(), displayFd.data(), three.data(), screen.data(),
                         zero.data(),       geometry.data(),  noTcp.data(), tcp.data(),
                         noReset.data(),    nullptr};
    pid_t child = -1;
    const int spawned =
        posix_spawn(&child, executable.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the write end too, ReadDisplayNumber would see no end of file from a
    // server that died.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return;
    }
    // Stored before the number is read, so the destructor also ends a server that started but
    // never became usable.
    processId_ = child;
    const std::string number = ReadDisplayNumber(pipeEnds[0]);
    close(pipeEnds[0]);
    if (number.empty())
        return;
    const std::string name = ":" + number;
    // The trial connection closes again at once.
    if (Connection::Open(name.c_str()) != nullptr)
        displayName_ = name;
}

XvfbServer::~XvfbServer() {
    // Without this check, the initial -1 would make kill() signal every process the user may
    // signal.
    if (processId_ <= 0)
        return;
    kill(processId_, SIGTERM);
    int status = 0;
    // Collects the ended server, so that no zombie stays behind.
    waitpid(processId_, &status, 0);
}

int RunTestsUnderXvfb(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Lives until this function returns, and so outlasts all the tests.
    XvfbServer server;
    if (!server.Started()) {
        std::fprintf(stderr, "skipped: Xvfb cannot start\n");
        return 77;
    }
    setenv("DISPLAY", server.DisplayName().c_str(), 1);
    return RUN_ALL_TESTS();
}

} // namespace platform::x11
