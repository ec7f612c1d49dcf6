/*
 * Starts programs with posix_spawn, either measured to their end (RunMeasured) or running beside
 * this one (RunningProgram). A RunningProgram holds just the process number, above 0 from a
 * successful start until WaitFor has collected the exit. IsRunning therefore stays true for a
 * program that has ended but has not been waited for.
 */
#include "platform/child_process.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>

extern char** environ;

namespace platform {

namespace {

// Keeps the child on the processor this process runs on now.
void BindToOneProcessor(pid_t child) {
    // Binding is a best effort: if the processor is unknown or the call fails, the run goes on
    // unbound.
    const int processor = ::sched_getcpu();
    if (processor < 0) {
        return;
    }
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(processor, &set);
    ::sched_setaffinity(child, sizeof set, &set);
}

} // namespace

bool RunMeasured(const std::string& program, const std::vector<std::string>& arguments,
                 const std::string& outputPath, ChildRun& run) {
    // The casts only fit posix_spawn's signature; the strings stay the caller's and are not
    // changed.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(),
                                       O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Taken before the spawn, so the time includes starting the process.
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned =
        ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return false;
    }
    BindToOneProcessor(child);
    int status = 0;
    struct rusage usage = {};
    pid_t waited = 0;
    // wait4 gives the usage of this child, where getrusage for children would mix in earlier runs.
    // A signal that interrupts the wait just repeats it.
    do {
        waited = ::wait4(child, &status, 0, &usage);
    } while (waited < 0 && errno == EINTR);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A program killed by a signal gives -1, as does a failed wait.
    run.exitStatus = waited == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Linux gives this in kilobytes.
    run.peakResidentKilobytes = usage.ru_maxrss;
    // Microseconds may add up to more than a second without a carry: 1 s + 0 s and 700000 + 600000
    // give 2.3.
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return true;
}

RunningProgram::RunningProgram(const std::string& program,
                               const std::vector<std::string>& arguments,
                               const std::vector<std::string>& environment) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        // Everything before the '=', or the whole entry if it has none.
        const std::string_view name(*variable, std::strcspn(*variable, "="));
        const bool replaced =
            std::any_of(environment.begin(), environment.end(), [name](const std::string& setting) {
                // The length test keeps the index below in range, and the '=' test demands the
                // whole name: "PATH_INFO=1" does not replace PATH.
                return setting.size() > name.size() && setting.compare(0, name.size(), name) == 0 &&
                       setting[name.size()] == '=';
            });
        if (!replaced) {
            envp.push_back(*variable);
        }
    }
    // Added last, so names that this process's environment lacks get in as well.
    for (const std::string& setting : environment) {
        envp.push_back(const_cast<char*>(setting.c_str()));
    }
    envp.push_back(nullptr);
    pid_t child = 0;
    // On failure process_ stays -1, and the other methods do nothing or return at once.
    if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) == 0) {
        process_ = child;
    }
}

RunningProgram::~RunningProgram() {
    // The wait after SIGKILL reaps the program, so no zombie is left.
    if (process_ > 0) {
        ::kill(process_, SIGKILL);
        ::waitpid(process_, nullptr, 0);
    }
}

double RunningProgram::CpuSeconds() const {
    if (process_ <= 0) {
        return 0;
    }
    std::ifstream stat("/proc/" + std::to_string(process_) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the command's name, which ends at the last ')':
    // state is the first, user and system time the 12th and 13th.
    const std::size_t close = line.rfind(')');
    // Also the way out when the file could not be read, as `line` is then empty.
    if (close == std::string::npos) {
        return 0;
    }
    std::istringstream fields(line.substr(close + 1));
    std::string field;
    unsigned long long user = 0;
    unsigned long long system = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i) {
        if (i == 12) {
            user = std::stoull(field);
        } else if (i == 13) {
            system = std::stoull(field);
        }
    }
    // The fields count clock ticks: 150 + 50 at 100 ticks a second make 2 seconds.
    return static_cast<double>(user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

void RunningProgram::Terminate() {
    // Only asks; process_ stays set, so WaitFor can still fetch the exit status.
    if (process_ > 0) {
        ::kill(process_, SIGTERM);
    }
}

// IsRunning tells the two meanings of -1 apart: it stays true after a timeout and is false once
// the program has ended.
int RunningProgram::WaitFor(double seconds) {
    if (process_ <= 0) {
        return -1;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        int status = 0;
        const pid_t waited = ::waitpid(process_, &status, WNOHANG);
        if (waited == process_) {
            process_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        // There is nothing left to wait for, so the number is dropped and the destructor will not
        // signal it.
        if (waited < 0 && errno != EINTR) {
            process_ = -1;
            return -1;
        }
        // Checked after waitpid, so even a wait of 0 seconds looks once.
        if (std::chrono::steady_clock::now() >= end) {
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

long PeakResidentKilobytes() {
    struct rusage usage = {};
    ::getrusage(RUSAGE_SELF, &usage);
    // A high-water mark: it does not fall when memory is given back.
    return usage.ru_maxrss;
}

} // namespace platform
