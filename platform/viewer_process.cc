#include "platform/viewer_process.h"

#include <signal.h>
#include <spawn.h>

#include <cerrno>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/file_system.h"
#include "platform/registry_store.h"
#include "platform/system_name.h"

extern char** environ;

namespace platform {
namespace {

bool IsExecutableFile(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

// The first executable file of that name in a directory of PATH; only
// absolute directories count, so a viewer is never taken from the current
// directory.
std::string FindInPath(const std::string& name) {
    const std::string search = EnvironmentValue("PATH");
    std::size_t start = 0;
    while (start <= search.size()) {
        std::size_t end = search.find(':', start);
        if (end == std::string::npos) {
            end = search.size();
        }
        const std::string directory = search.substr(start, end - start);
        if (!directory.empty() && directory.front() == '/') {
            const std::string candidate = directory + "/" + name;
            if (IsExecutableFile(candidate)) {
                return candidate;
            }
        }
        start = end + 1;
    }
    return std::string();
}

// The executable file that `program` (a system name) designates: an
// absolute path as it stands, a bare name through PATH; a relative path
// designates none, so a program is never taken from the current directory.
std::string ProgramFile(const std::string& program) {
    if (program.empty()) {
        return std::string();
    }
    if (program.front() == '/') {
        return IsExecutableFile(program) ? program : std::string();
    }
    if (program.find('/') != std::string::npos) {
        return std::string();
    }
    return FindInPath(program);
}

// The viewers started and not yet seen to end.
std::mutex& RunningLock() {
    static std::mutex lock;
    return lock;
}

std::vector<pid_t>& Running() {
    static std::vector<pid_t> running;
    return running;
}

// Collects the viewers that have ended.
void ReapEnded() {
    std::vector<pid_t>& running = Running();
    for (auto it = running.begin(); it != running.end();) {
        int status = 0;
        const pid_t answer = ::waitpid(*it, &status, WNOHANG);
        it = answer == 0 ? it + 1 : running.erase(it);
    }
}

// Starts texts[0] with the argument list `texts` (system names); 0 or the
// error number, `child` receiving the process id.
int Spawn(std::vector<std::string>& texts, pid_t& child) {
    std::vector<char*> argv;
    for (std::string& text : texts) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);
    const std::lock_guard<std::mutex> guard(RunningLock());
    ReapEnded();
    const int error = ::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error == 0) {
        Running().push_back(child);
    }
    return error;
}

// The argument list [program, arguments...] in system names.
std::vector<std::string> ProgramTexts(const std::string& program,
                                      const std::vector<std::string>& arguments) {
    std::vector<std::string> texts = {SystemName(program)};
    for (const std::string& argument : arguments) {
        texts.push_back(SystemName(argument));
    }
    return texts;
}

// The user's setting; empty when it is unset.
std::string ViewerSetting() {
    std::string setting;
    if (ReadRegistryValue(RegistryRoot::kCurrentUser, kViewerSettingsKey, kReportViewerSetting,
                          setting) != RegistryStatus::kOk) {
        setting.clear();
    }
    return setting;
}

} // namespace

const char* ViewerStatusText(ViewerStatus status) {
    switch (status) {
    case ViewerStatus::kStarted:
        return "started";
    case ViewerStatus::kNoViewer:
        return "no viewer program found";
    case ViewerStatus::kSpawnFailed:
        return "the viewer could not be started";
    }
    return "unknown";
}

bool ViewerChosen() {
    return !ViewerSetting().empty();
}

std::string ViewerName() {
    const std::string setting = ViewerSetting();
    return setting.empty() ? kDefaultViewer : setting;
}

std::string ViewerProgram() {
    return ProgramFile(SystemName(ViewerName()));
}

std::string FindProgram(const std::string& name) {
    const std::string program = ProgramFile(SystemName(name));
    return program.empty() ? program : EngineName(program);
}

int SpawnProgram(const std::string& program, const std::vector<std::string>& arguments) {
    if (program.empty() || program[0] != '/') {
        return ENOENT;
    }
    std::vector<std::string> texts = ProgramTexts(program, arguments);
    pid_t child = 0;
    return Spawn(texts, child);
}

ViewerStatus SpawnViewer(const std::string& path) {
    const std::string program = ViewerProgram();
    if (program.empty()) {
        return ViewerStatus::kNoViewer;
    }
    std::vector<std::string> texts = {program, SystemName(path)};
    pid_t child = 0;
    return Spawn(texts, child) == 0 ? ViewerStatus::kStarted : ViewerStatus::kSpawnFailed;
}

ViewerStatus StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                          int& processId) {
    const std::string file = SystemName(program);
    if (file.empty() || file.front() != '/' || !IsExecutableFile(file)) {
        return ViewerStatus::kNoViewer;
    }
    std::vector<std::string> texts = ProgramTexts(program, arguments);
    pid_t child = 0;
    if (Spawn(texts, child) != 0) {
        return ViewerStatus::kSpawnFailed;
    }
    processId = child;
    return ViewerStatus::kStarted;
}

bool IsProgramRunning(int processId) {
    const std::lock_guard<std::mutex> guard(RunningLock());
    ReapEnded();
    const std::vector<pid_t>& running = Running();
    return processId > 0 && std::find(running.begin(), running.end(), processId) != running.end();
}

void EndProgram(int processId) {
    const std::lock_guard<std::mutex> guard(RunningLock());
    ReapEnded();
    std::vector<pid_t>& running = Running();
    // Only a child not yet collected is signalled: its id cannot have been
    // given to another process.
    if (processId > 0 && std::find(running.begin(), running.end(), processId) != running.end()) {
        ::kill(processId, SIGTERM);
    }
}

} // namespace platform
