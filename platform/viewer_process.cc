#include "platform/viewer_process.h"

#include <spawn.h>

#include <cerrno>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
// error number.
int Spawn(std::vector<std::string>& texts) {
    std::vector<char*> argv;
    for (std::string& text : texts) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);
    const std::lock_guard<std::mutex> guard(RunningLock());
    ReapEnded();
    pid_t child = 0;
    const int error = ::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error == 0) {
        Running().push_back(child);
    }
    return error;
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

std::string ViewerProgram() {
    std::string setting;
    if (ReadRegistryValue(RegistryRoot::kCurrentUser, kViewerSettingsKey, kReportViewerSetting,
                          setting) != RegistryStatus::kOk ||
        setting.empty()) {
        setting = kDefaultViewer;
    }
    const std::string program = SystemName(setting);
    if (program.front() == '/') {
        return IsExecutableFile(program) ? program : std::string();
    }
    if (program.find('/') != std::string::npos) {
        return std::string();
    }
    return FindInPath(program);
}

int SpawnProgram(const std::string& program, const std::vector<std::string>& arguments) {
    if (program.empty() || program[0] != '/') {
        return ENOENT;
    }
    std::vector<std::string> texts = {SystemName(program)};
    for (const std::string& argument : arguments) {
        texts.push_back(SystemName(argument));
    }
    return Spawn(texts);
}

ViewerStatus SpawnViewer(const std::string& path) {
    const std::string program = ViewerProgram();
    if (program.empty()) {
        return ViewerStatus::kNoViewer;
    }
    std::vector<std::string> texts = {program, SystemName(path)};
    return Spawn(texts) == 0 ? ViewerStatus::kStarted : ViewerStatus::kSpawnFailed;
}

} // namespace platform
