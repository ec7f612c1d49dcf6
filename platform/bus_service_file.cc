/*
 * Writes, reads back and removes the service file of one bus name in the user's data directory.
 * The functions all get the path from BusServiceFileName, where an empty string means that there
 * is no data directory. Writing and reading share kExecPrefix, and Unquoted undoes Quoted, so the
 * program's system name comes back as it was written.
 */
#include "platform/bus_service_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/system_name.h"

namespace platform {

namespace {

constexpr char kExecPrefix[] = "Exec=";

std::string ServicesDirectory() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // An empty value fails this test too and falls through to HOME.
    if (data != nullptr && data[0] == '/') {
        return std::string(data) + "/dbus-1/services";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return std::string(home) + "/.local/share/dbus-1/services";
    }
    return {};
}

bool MakeDirectories(const std::string& directory) {
    // The search starts at 1 to skip the leading slash. "/a/b" makes "/a", then, with no slash
    // left, the whole "/a/b", and returns.
    for (std::size_t slash = directory.find('/', 1);; slash = directory.find('/', slash + 1)) {
        const std::string part = directory.substr(0, slash);
        // A part that exists already is fine and keeps its mode.
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
        if (slash == std::string::npos) {
            return true;
        }
    }
}

// The bus reads the command line as a shell would, without running one:
// inside double quotes a backslash keeps '"', '\', '$' and '`' literal.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\' || c == '$' || c == '`') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + '"';
}

std::string Unquoted(const std::string& command) {
    if (command.empty() || command[0] != '"') {
        // Without quotes the program ends at the first space, or at the end of the line if there
        // is none.
        return command.substr(0, command.find(' '));
    }
    std::string text;
    // Stops at the first quote that has no backslash before it, which drops the argument: "/opt/my
    // app" --serve, with its quotes, gives /opt/my app.
    for (std::size_t i = 1; i < command.size() && command[i] != '"'; ++i) {
        if (command[i] == '\\' && i + 1 < command.size()) {
            ++i;
        }
        text += command[i];
    }
    return text;
}

} // namespace

std::string BusServiceFileName(const std::string& busName) {
    const std::string directory = ServicesDirectory();
    return directory.empty() ? std::string() : directory + '/' + busName + ".service";
}

bool WriteBusServiceFile(const std::string& busName, const std::string& program,
                         const std::string& argument) {
    const std::string target = BusServiceFileName(busName);
    if (target.empty() || !MakeDirectories(ServicesDirectory())) {
        return false;
    }
    // `argument` is not quoted, so a space in it separates words.
    const std::string text = "[D-BUS Service]\nName=" + busName + '\n' + kExecPrefix +
                             Quoted(SystemName(program)) + ' ' + argument + '\n';
    // In the same directory as the target, so that rename can replace it in one step.
    const std::string scratch = target + ".new";
    const int handle =
        ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (handle < 0) {
        return false;
    }
    // A short write counts as a failure, and the data is synced before the rename gives it the
    // final name.
    const bool written =
        ::write(handle, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
        ::fsync(handle) == 0;
    // A statement of its own, so the handle is closed even after a failed write.
    const bool closed = ::close(handle) == 0;
    if (!written || !closed || ::rename(scratch.c_str(), target.c_str()) != 0) {
        ::unlink(scratch.c_str());
        return false;
    }
    return true;
}

std::string BusServiceFileProgram(const std::string& busName) {
    const std::string name = BusServiceFileName(busName);
    if (name.empty()) {
        return {};
    }
    std::ifstream file(name);
    std::string line;
    while (std::getline(file, line)) {
        // sizeof counts the closing zero, so 5 characters are compared. The first such line
        // decides.
        if (line.compare(0, sizeof kExecPrefix - 1, kExecPrefix) == 0) {
            return EngineName(Unquoted(line.substr(sizeof kExecPrefix - 1)));
        }
    }
    return {};
}

bool RemoveBusServiceFile(const std::string& busName) {
    const std::string name = BusServiceFileName(busName);
    // A file that was never there counts as removed.
    return !name.empty() && (::unlink(name.c_str()) == 0 || errno == ENOENT);
}

} // namespace platform
