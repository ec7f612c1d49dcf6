/*
 * Starts one child process, connects it by two socket pairs and sees to its end. child_ is above 0
 * from a successful Start until the child has been reaped, and both Start and Stop go by it.
 * IsRunning does more than ask: it reaps an ended child and resets child_, which Stop relies on
 * while it waits.
 */
#include "platform/browser_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/file_error.h"
#include "platform/system_name.h"

extern char** environ;

namespace platform {

namespace {

// The child's descriptors of the pipe protocol.
constexpr int kChildReads = 3;
constexpr int kChildWrites = 4;

} // namespace

// Can block for the default grace period while the child is asked to end.
BrowserProcess::~BrowserProcess() {
    Stop();
}

bool BrowserProcess::Start(const std::string& program, const std::vector<std::string>& arguments) {
    if (child_ > 0) {
        return false;
    }
    const std::string path = SystemName(program);
    struct stat status {};
    // A directory can pass the X_OK test as well, hence the check for a regular file. A bare name
    // such as "browser" fails even if PATH would find it.
    if (path.empty() || path.front() != '/' || ::stat(path.c_str(), &status) != 0 ||
        !S_ISREG(status.st_mode) || ::access(path.c_str(), X_OK) != 0) {
        SetLastFileError(kFileErrorNotFound);
        return false;
    }
    // The child gets to_child[0] and from_child[1]; we keep to_child[1] and from_child[0].
    int to_child[2];
    int from_child[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, to_child) != 0) {
        SetLastFileErrorFromErrno();
        return false;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, from_child) != 0) {
        SetLastFileErrorFromErrno();
        ::close(to_child[0]);
        ::close(to_child[1]);
        return false;
    }
    // dup2 clears close-on-exec on the child's copies; every other
    // descriptor of ours stays closed in the child.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, to_child[0], kChildReads);
    posix_spawn_file_actions_adddup2(&actions, from_child[1], kChildWrites);
    std::vector<std::string> texts;
    texts.push_back(path);
    for (const std::string& argument : arguments) {
        texts.push_back(SystemText(argument));
    }
    // Pointers are taken only once `texts` is complete, since its growth would move the strings.
    std::vector<char*> argv;
    for (std::string& text : texts) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);
    pid_t child = -1;
    const int spawned =
        ::posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), environ);
    // Our copies of the child's ends go in either case. With from_child[1] still open here,
    // reading would not report the end once the child is gone.
    posix_spawn_file_actions_destroy(&actions);
    ::close(to_child[0]);
    ::close(from_child[1]);
    if (spawned != 0) {
        ::close(to_child[1]);
        ::close(from_child[0]);
        SetLastFileError(kFileErrorNotFound);
        return false;
    }
    child_ = child;
    to_child_ = to_child[1];
    from_child_ = from_child[0];
    return true;
}

bool BrowserProcess::IsRunning() {
    if (child_ <= 0) {
        return false;
    }
    int status = 0;
    if (::waitpid(child_, &status, WNOHANG) == 0) {
        return true;
    }
    // Reached when the child was reaped or waitpid failed. Forgetting the number keeps a later
    // Stop from signalling a process that reuses it.
    child_ = -1;
    return false;
}

void BrowserProcess::Stop(int grace_ms) {
    if (child_ > 0) {
        // Closed before the signal, so a child reading its descriptor 3 sees the end of input too.
        ClosePipes();
        ::kill(child_, SIGTERM);
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(grace_ms);
        while (IsRunning() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Still set only if the loop ran out of time before IsRunning reaped the child.
        if (child_ > 0) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
            child_ = -1;
        }
    }
    // Needed when IsRunning had already reaped the child, as the branch above is then skipped.
    ClosePipes();
}

void BrowserProcess::ClosePipes() {
    for (int* descriptor : {&to_child_, &from_child_}) {
        if (*descriptor >= 0) {
            ::close(*descriptor);
            *descriptor = -1;
        }
    }
}

} // namespace platform
